#pragma once
// The aim stick of the game: it stays where the scene puts it, and it is the one variant that reports
// being touched. Any pointer works: a finger, the mouse, or an input that holds it at its rim.

#include "player/Joystick.h"

class FixedJoystick : public Joystick {
 public:
  static void Bind();

  void OnStart() override;
  void OnPointerDown(const platform::PointerEvent& event) override;
  void OnPointerDrag(const platform::PointerEvent& event) override;
  void OnPointerUp(const platform::PointerEvent& event) override;
  // Switched off while held (the ending takes the controls away), it lets go: no up comes any more.
  void OnDisable() override;

 private:
  void LetGo();

  glm::vec2 joystickPosition{0.0f};  // the background's centre on the screen
};
