#pragma once
// A stick that is either fixed at `fixedScreenPosition` or floating under the finger, switchable while
// the game runs. Like the floating one it never reports being touched.

#include "player/Joystick.h"

class VariableJoystick : public Joystick {
 public:
  static void Bind();

  bool isFixed = true;
  glm::vec2 fixedScreenPosition{0.0f};  // screen pixels

  void OnStart() override;
  void OnFrame() override;
  void OnPointerDown(const platform::PointerEvent& event) override;
  void OnPointerDrag(const platform::PointerEvent& event) override;
  void OnPointerUp(const platform::PointerEvent& event) override;

 private:
  void EnterMode(bool fixed);

  glm::vec2 joystickCenter{0.0f};
  bool fixedLast = true;
};
