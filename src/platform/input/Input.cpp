#include "platform/input/Input.h"

#include <algorithm>

namespace platform {

void Input::BeginFrame() {
  std::fill(std::begin(wentDown_), std::end(wentDown_), false);
  for (const KeyEvent& event : queuedKeys_) {
    const auto key = static_cast<size_t>(event.key);
    if (event.down) wentDown_[key] = true;
    held_[key] = event.down;
  }
  queuedKeys_.clear();
  // Swap keeps both vectors' capacity: no allocation in steady state.
  pointerEvents_.clear();
  std::swap(pointerEvents_, queuedPointers_);
  if (!pointerEvents_.empty()) pointerPosition_ = pointerEvents_.back().position;
}

void Input::QueueAllKeysUp() {
  for (size_t key = 0; key < kKeyCount; ++key)
    if (held_[key]) QueueKeyUp(static_cast<Key>(key));
}

}  // namespace platform
