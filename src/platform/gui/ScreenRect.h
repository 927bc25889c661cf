#pragma once
// A rectangle on the screen in pixels, origin at the bottom-left, as pointer events are.

#include <glm/vec2.hpp>

namespace platform {

struct ScreenRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  // Edges count as inside, so that neighbouring rectangles leave no gap between them.
  bool Contains(glm::vec2 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }
  glm::vec2 Centre() const { return {x + width * 0.5f, y + height * 0.5f}; }

  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

}  // namespace platform
