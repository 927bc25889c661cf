/*
 * Key and pointer events wait in queues until BeginFrame makes them the frame's, while a new
 * screen size takes effect at once through FitPlayArea, which derives the play area and the
 * world's view. QueueAllKeysUp uses the same queue, so its releases show only after the next
 * BeginFrame.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace platform {

namespace {
constexpr size_t kEventsRoom = 32;
}  // namespace

Input::Input() {
  queuedKeys_.reserve(kEventsRoom);
  keyEvents_.reserve(kEventsRoom);
  queuedPointers_.reserve(kEventsRoom);
  pointerEvents_.reserve(kEventsRoom);
}

void Input::SetScreenSize(glm::vec2 size) {
  surfaceSize_ = size;
  FitPlayArea();
}

void Input::FitPlayArea() {
  // At least one pixel each way, so a zero-sized surface never divides by zero.
  const glm::vec2 surface = glm::max(surfaceSize_, glm::vec2(1.0f));
  playAspect_ = std::clamp(surface.x / surface.y, kNarrowestAspect, kWidestAspect);
  if (surface.x < surface.y) {
    playSize_ = surface;
    playOrigin_ = glm::vec2(0.0f);
    viewSize_ = {surface.x, std::round(surface.x / playAspect_)};
    // A 1080x1920 screen gets a 1080x810 strip at y 1728 - 810 = 918, leaving 192 above.
    viewOrigin_ = {0.0f, std::max(0.0f, std::round(surface.y * (1.0f - kPortraitTopBand) - viewSize_.y))};
    return;
  }
  // Whole pixels, so that the bars and the area meet on pixel edges.
  if (surface.x / surface.y > playAspect_)
    playSize_ = {std::round(surface.y * playAspect_), surface.y};
  else
    playSize_ = {surface.x, std::round(surface.x / playAspect_)};
  // 2560x1080 gives a 2520-wide area at x 20; floor puts an odd spare pixel right or on top.
  playOrigin_ = glm::floor((surface - playSize_) * 0.5f);
  viewSize_ = playSize_;
  viewOrigin_ = glm::vec2(0.0f);
}

void Input::BeginFrame() {
  std::fill(std::begin(wentDown_), std::end(wentDown_), false);
  for (const KeyEvent& event : queuedKeys_) {
    const auto key = static_cast<size_t>(event.key);
    if (event.down) wentDown_[key] = true;
    held_[key] = event.down;
  }
  // Swap keeps both vectors' capacity: no allocation in steady state.
  keyEvents_.clear();
  std::swap(keyEvents_, queuedKeys_);
  pointerEvents_.clear();
  std::swap(pointerEvents_, queuedPointers_);
  // Without pointer events the last position stays.
  if (!pointerEvents_.empty()) pointerPosition_ = pointerEvents_.back().position;
  if (!keyEvents_.empty()) keysOrMouseSeen_ = true;
  for (const PointerEvent& event : pointerEvents_)
    if (event.pointer == kMousePointer) keysOrMouseSeen_ = true;
}

void Input::QueueAllKeysUp() {
  for (size_t key = 0; key < kKeyCount; ++key)
    if (held_[key]) QueueKeyUp(static_cast<Key>(key));
}

}  // namespace platform
