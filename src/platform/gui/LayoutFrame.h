#pragma once
// LayoutFrame: the rectangle an object's children are laid out in, and the canvas scale they use. A
// Canvas starts a frame (the screen, at its scale); a LayoutRect places itself in its parent's frame; any
// other object passes its parent's frame on.

#include <glm/vec2.hpp>
#include <optional>

#include "platform/gui/ScreenRect.h"

namespace platform {

class SceneObject;

struct LayoutFrame {
  ScreenRect rect;
  float scale = 1.0f;
  // The rectangle is the object's own (it has a Canvas or a LayoutRect), not one passed on.
  bool ownRect = false;
  // The canvas's text size over its layout's: larger text in the same rectangles.
  float textScale = 1.0f;

  // Screen pixels of a text of `fontSize` reference pixels in this frame.
  int TextPixels(int fontSize) const;

  // What roots are laid out in: the whole screen, unscaled.
  static LayoutFrame Screen(glm::vec2 screen);
  // Walks up from `object` to its root.
  static LayoutFrame Of(const SceneObject& object, glm::vec2 screen);
  // The frame of `object`, a child of the object whose frame this is.
  LayoutFrame Inside(const SceneObject& object, glm::vec2 screen) const;
};

// The rectangle of an interface element on the current screen; none for an object that has no Canvas
// and no LayoutRect.
std::optional<ScreenRect> ScreenRectOf(const SceneObject& object);

}  // namespace platform
