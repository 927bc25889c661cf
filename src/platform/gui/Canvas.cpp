#include "platform/gui/Canvas.h"

#include <cmath>

#include "platform/input/Input.h"

namespace platform {

float Canvas::ScaleFactor() const { return ScaleFactorFor(Input::ScreenSize()); }

float Canvas::ScaleFactorFor(glm::vec2 screen) const {
  // A degenerate screen or reference (bad data) leaves the interface unscaled rather than at infinity.
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  // A portrait screen's width holds `portraitWidth` reference pixels, or the whole reference width.
  if (screen.x < screen.y) return screen.x / (portraitWidth > 0 ? portraitWidth : referenceResolution.x);
  const float byWidth = std::log2(screen.x / referenceResolution.x);
  const float byHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
}

}  // namespace platform
