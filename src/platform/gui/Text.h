#pragma once
// Text: words drawn in DejaVu Sans in the element's rectangle, centred vertically, wrapped at its width.

#include <glm/vec2.hpp>
#include <string>

#include "platform/object/Component.h"
#include "platform/reflect/Color.h"

namespace platform {

enum class TextAlignment { Left, Center, Right };

class Text : public Component {
 public:
  std::string text;
  int fontSize = 32;  // in reference pixels
  Color color;
  TextAlignment alignment = TextAlignment::Left;
  bool bold = false;
  // Drawn first, offset by shadowOffset reference pixels; a transparent colour (the default) draws none.
  Color shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
  glm::vec2 shadowOffset{4.0f, -4.0f};
};

}  // namespace platform
