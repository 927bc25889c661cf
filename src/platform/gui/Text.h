#pragma once
// Text: a line of words drawn in the element's rectangle.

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
};

}  // namespace platform
