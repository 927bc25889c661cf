/*
 * Computes an element's screen rectangle from its anchors, pivot, offset and size within the
 * parent's rectangle.
 */
#include "platform/gui/LayoutRect.h"

#include "platform/gui/LayoutFrame.h"
#include "platform/input/Input.h"

namespace platform {

platform::ScreenRect LayoutRect::ScreenRect() const {
  return LayoutFrame::Of(GetObject(), Input::ScreenSize()).rect;
}

platform::ScreenRect LayoutRect::PlaceIn(const platform::ScreenRect& parent, float scale) const {
  const glm::vec2 origin(parent.x, parent.y);
  const glm::vec2 extent(parent.width, parent.height);
  const glm::vec2 low = origin + extent * anchorMin;
  const glm::vec2 high = origin + extent * anchorMax;
  // Across a parent 1000 wide at 0, with anchors 0 and 1, size -100 and scale 2, this gives 1000 -
  // 200 = 800, and a centred pivot puts the corner at 100.
  const glm::vec2 placedSize = high - low + size * scale;
  const glm::vec2 pivotPoint = low + (high - low) * pivot + anchoredPosition * scale;
  const glm::vec2 corner = pivotPoint - placedSize * pivot;
  return {corner.x, corner.y, placedSize.x, placedSize.y};
}

}  // namespace platform
