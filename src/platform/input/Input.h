#pragma once
// Input: this frame's keys that went down, the keys held, pointer events, a gamepad's right stick, and the
// screen. Events are queued by a backend (the window, or a script when headless) and become this frame's
// at the frame's start, in order: a key pressed and released between two frames went down but is not
// held.
//
// The game draws into its play area: the largest rectangle of a landscape aspect (4:3 to 21:9) that fits
// the screen, centred, with bars around it; the world is seen through all of it. The aspect follows the
// screen at once (a resized window, a rotated phone); the camera keeps the world's height and shows more
// or less of its width. A portrait screen is a layout of its own: the play area is the whole screen (the
// interface's corners are the screen's, the controls in the thumbs' reach below), and the world is seen
// through a 4:3 strip across its width, a band for the interface's top line above it. Every position the game sees is in play-area pixels, with the origin at its bottom-left: pointer
// events (backends convert), element rectangles and the camera's screen points. ScreenSize() is the play
// area's size; SurfaceSize() the whole screen's.

#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "platform/input/Key.h"
#include "platform/base/Current.h"

namespace platform {

struct KeyEvent {
  Key key;
  bool down;
};

struct PointerEvent {
  enum class Phase { Down, Drag, Up };
  Phase phase;
  int pointer;  // which finger (from 1) or the mouse (kMousePointer), so that several can be down at once
  glm::vec2 position;
  // An up that only lets go (focus lost, a touch cancelled): it clicks nothing.
  bool cancelled = false;
};

class Input : public CurrentService<Input> {
 public:
  // With room for a busy frame's events in each queue, so that the first key or touch of a run asks the
  // heap for nothing.
  Input();

  static bool KeyWentDown(Key key) { return Current().wentDown_[static_cast<size_t>(key)]; }
  static bool KeyHeld(Key key) { return Current().held_[static_cast<size_t>(key)]; }
  static glm::vec2 PointerPosition() { return Current().pointerPosition_; }
  static glm::vec2 ScreenSize() { return Current().playSize_; }
  static glm::vec2 SurfaceSize() { return Current().surfaceSize_; }
  // Where the play area's bottom-left corner is on the screen.
  static glm::vec2 PlayAreaOrigin() { return Current().playOrigin_; }
  // Width over height of the world's view, exactly (its pixels are rounded).
  static float PlayAspect() { return Current().playAspect_; }
  // The world's view inside the play area (bottom-left origin): all of it, but a strip in portrait.
  static glm::vec2 WorldViewOrigin() { return Current().viewOrigin_; }
  static glm::vec2 WorldViewSize() { return Current().viewSize_; }
  static const std::vector<PointerEvent>& PointerEvents() { return Current().pointerEvents_; }
  // This frame's key events in the order they came (a press is a down and an up).
  static const std::vector<KeyEvent>& KeyEvents() { return Current().keyEvents_; }
  // Whether a key (a keyboard's or a gamepad's) or the mouse has been used since the game started: a
  // player who has only touched the screen is told of touch alone.
  static bool KeysOrMouseSeen() { return Current().keysOrMouseSeen_; }
  // Where a gamepad's right stick points, each axis from -1 to 1 (y up); zero when none is pushed.
  static glm::vec2 RightStick() { return Current().rightStick_; }

  void QueueKeyDown(Key key) { queuedKeys_.push_back({key, true}); }
  void QueueKeyUp(Key key) { queuedKeys_.push_back({key, false}); }
  // Every held key goes up (the window lost the keyboard).
  void QueueAllKeysUp();
  void QueuePointer(PointerEvent event) { queuedPointers_.push_back(event); }
  // The whole screen; the play area is fitted into it at once.
  void SetScreenSize(glm::vec2 size);
  void SetRightStick(glm::vec2 stick) { rightStick_ = stick; }

  // Makes the queued events this frame's.
  void BeginFrame();

  static constexpr int kMousePointer = 0;
  static constexpr float kNarrowestAspect = 4.0f / 3.0f;
  static constexpr float kWidestAspect = 21.0f / 9.0f;
  // In portrait: the share of the screen's height above the world's strip, for the score and the gems.
  static constexpr float kPortraitTopBand = 0.1f;

 private:
  void FitPlayArea();

  bool wentDown_[kKeyCount] = {};
  bool held_[kKeyCount] = {};
  std::vector<KeyEvent> queuedKeys_;
  std::vector<KeyEvent> keyEvents_;
  std::vector<PointerEvent> queuedPointers_;
  std::vector<PointerEvent> pointerEvents_;
  glm::vec2 pointerPosition_{0.0f};
  glm::vec2 surfaceSize_{1920.0f, 1080.0f};
  glm::vec2 playSize_{1920.0f, 1080.0f};
  glm::vec2 playOrigin_{0.0f};
  glm::vec2 viewSize_{1920.0f, 1080.0f};
  glm::vec2 viewOrigin_{0.0f};
  float playAspect_ = 16.0f / 9.0f;
  glm::vec2 rightStick_{0.0f};
  bool keysOrMouseSeen_ = false;
};

}  // namespace platform
