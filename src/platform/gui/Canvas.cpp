#include "platform/gui/Canvas.h"

#include <cmath>

#include "platform/input/Input.h"

namespace platform {

float Canvas::ScaleFactor() const { return ScaleFactorFor(Input::ScreenSize()); }

float Canvas::ScaleFactorFor(glm::vec2 screen) const {
  // A degenerate screen or reference (bad data) leaves the interface unscaled rather than at infinity.
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  const float byWidth = std::log2(screen.x / referenceResolution.x);
  const float byHeight = std::log2(screen.y / referenceResolution.y);
  // On a portrait screen a layout made for landscape keeps its whole width: it scales by the width alone.
  const float match = screen.x < screen.y ? 0.0f : matchWidthOrHeight;
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace platform
