#pragma once
// Canvas: the root of an interface. Its rectangle is the whole screen; everything inside it is laid out
// in reference pixels and scaled to the screen by ScaleFactor(): in landscape by the width and the height
// (matchWidthOrHeight), on a portrait screen by its width. A canvas inside another lays its own panel out
// so, on the whole screen, at its own scale.

#include <glm/vec2.hpp>

#include "platform/object/Component.h"

namespace platform {

class Canvas : public Component {
 public:
  glm::vec2 referenceResolution{1920.0f, 1080.0f};
  // 0 scales by the width, 1 by the height; values between blend the two geometrically.
  float matchWidthOrHeight = 0.5f;
  // The reference pixels a portrait screen's width holds; 0 for the whole reference width. A landscape
  // layout laid out again for portrait sets the reference's height here (the reference turned on its
  // side), so that it keeps about the size it has on the same phone held the other way.
  float portraitWidth = 0.0f;
  // Texts below are drawn this much larger in the same layout (a player's choice of larger text).
  float textScale = 1.0f;

  // Screen pixels per reference pixel on the current screen.
  float ScaleFactor() const;
  float ScaleFactorFor(glm::vec2 screen) const;
};

}  // namespace platform
