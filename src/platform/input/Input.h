#pragma once
// Input: this frame's keys that went down, the keys held, pointer events, and the screen size. Events
// are queued by a backend (the window, or a script when headless) and become this frame's at the
// frame's start, in order: a key pressed and released between two frames went down but is not held.
// Screen coordinates are pixels with the origin at the bottom-left.

#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "platform/input/Key.h"
#include "platform/base/Current.h"

namespace platform {

struct PointerEvent {
  enum class Phase { Down, Drag, Up };
  Phase phase;
  int pointer;  // which finger (or the mouse), so that several can be down at once
  glm::vec2 position;
  // An up that only lets go (focus lost, a touch cancelled): it clicks nothing.
  bool cancelled = false;
};

class Input : public CurrentService<Input> {
 public:
  static bool KeyWentDown(Key key) { return Current().wentDown_[static_cast<size_t>(key)]; }
  static bool KeyHeld(Key key) { return Current().held_[static_cast<size_t>(key)]; }
  static glm::vec2 PointerPosition() { return Current().pointerPosition_; }
  static glm::vec2 ScreenSize() { return Current().screenSize_; }
  static const std::vector<PointerEvent>& PointerEvents() { return Current().pointerEvents_; }

  void QueueKeyDown(Key key) { queuedKeys_.push_back({key, true}); }
  void QueueKeyUp(Key key) { queuedKeys_.push_back({key, false}); }
  // Every held key goes up (the window lost the keyboard).
  void QueueAllKeysUp();
  void QueuePointer(PointerEvent event) { queuedPointers_.push_back(event); }
  void SetScreenSize(glm::vec2 size) { screenSize_ = size; }

  // Makes the queued events this frame's.
  void BeginFrame();

 private:
  struct KeyEvent {
    Key key;
    bool down;
  };
  bool wentDown_[kKeyCount] = {};
  bool held_[kKeyCount] = {};
  std::vector<KeyEvent> queuedKeys_;
  std::vector<PointerEvent> queuedPointers_;
  std::vector<PointerEvent> pointerEvents_;
  glm::vec2 pointerPosition_{0.0f};
  glm::vec2 screenSize_{1920.0f, 1080.0f};
};

}  // namespace platform
