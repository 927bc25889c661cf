#pragma once
// A stick that appears where the finger goes down and hides when it lifts. It never reports being
// touched, so in the aim slot the player could not aim.

#include "player/Joystick.h"

class FloatingJoystick : public Joystick {
 public:
  static void Bind();

  void OnStart() override;
  void OnPointerDown(const platform::PointerEvent& event) override;
  void OnPointerDrag(const platform::PointerEvent& event) override;
  void OnPointerUp(const platform::PointerEvent& event) override;

 private:
  glm::vec2 joystickCenter{0.0f};  // where the current touch began
};
