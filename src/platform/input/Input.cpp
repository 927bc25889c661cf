#include "platform/input/Input.h"

#include <algorithm>

namespace platform {

void Input::BeginFrame() {
  std::fill(std::begin(wentDown_), std::end(wentDown_), false);
  for (Key key : queuedKeys_) wentDown_[static_cast<size_t>(key)] = true;
  queuedKeys_.clear();
  // Swap keeps both vectors' capacity: no allocation in steady state.
  pointerEvents_.clear();
  std::swap(pointerEvents_, queuedPointers_);
  if (!pointerEvents_.empty()) pointerPosition_ = pointerEvents_.back().position;
}

}  // namespace platform
