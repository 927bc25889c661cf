#pragma once
// Canvas: the root of an interface. Its rectangle is the whole screen; everything inside it is laid out
// in reference pixels and scaled to the screen by ScaleFactor(): in landscape by the width and the height
// (matchWidthOrHeight), on a portrait screen by its width against the reference's height.

#include <glm/vec2.hpp>

#include "platform/object/Component.h"

namespace platform {

class Canvas : public Component {
 public:
  glm::vec2 referenceResolution{1920.0f, 1080.0f};
  // 0 scales by the width, 1 by the height; values between blend the two geometrically.
  float matchWidthOrHeight = 0.5f;

  // Screen pixels per reference pixel on the current screen.
  float ScaleFactor() const;
  float ScaleFactorFor(glm::vec2 screen) const;
};

}  // namespace platform
