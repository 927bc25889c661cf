#pragma once
// LayoutRect: where an interface element sits inside its parent's rectangle (the nearest parent with a
// LayoutRect, or the canvas, which is the screen). Anchors pick points of the parent's rectangle as
// fractions; when they differ the element stretches between them and `size` adds to that extent.
// Positions and sizes are in reference pixels, scaled by the canvas.

#include <glm/vec2.hpp>

#include "platform/gui/ScreenRect.h"
#include "platform/object/Component.h"

namespace platform {

class LayoutRect : public Component {
 public:
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  // The point of the element that anchoredPosition places, as a fraction of its size.
  glm::vec2 pivot{0.5f, 0.5f};
  // Of the pivot from the anchors' reference point.
  glm::vec2 anchoredPosition{0.0f, 0.0f};
  glm::vec2 size{100.0f, 100.0f};

  // In screen pixels on the current screen.
  platform::ScreenRect ScreenRect() const;
  // Placed in `parent` (screen pixels) with the canvas's `scale`.
  platform::ScreenRect PlaceIn(const platform::ScreenRect& parent, float scale) const;
};

}  // namespace platform
