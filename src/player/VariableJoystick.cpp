/*
 * Switches between a fixed and a floating stick by watching isFixed every frame: a change runs
 * EnterMode, which centres the handle and then hides or places the background. Both modes measure
 * drags from joystickCenter, which EnterMode sets for the fixed stick and each touch sets for the
 * floating one.
 */
#include "player/VariableJoystick.h"

#include "player/JoystickBinding.h"

void VariableJoystick::Bind() {
  BindJoystick<VariableJoystick>("VariableJoystick")
      .Field("isFixed", &VariableJoystick::isFixed)
      .Field("fixedScreenPosition", &VariableJoystick::fixedScreenPosition);
}

void VariableJoystick::OnStart() { EnterMode(isFixed); }

void VariableJoystick::OnFrame() {
  if (isFixed != fixedLast) EnterMode(isFixed);
  fixedLast = isFixed;
}

void VariableJoystick::EnterMode(bool fixed) {
  CentreHandle();
  if (!fixed) {
    ShowBackground(false);
    return;
  }
  joystickCenter = fixedScreenPosition;
  ShowBackground(true);
  PlaceBackgroundAt(fixedScreenPosition);
}

void VariableJoystick::OnPointerDown(const platform::PointerEvent& event) {
  // A fixed stick deflects only at the first drag; the touch alone changes nothing.
  if (isFixed) return;
  AppearAt(event.position);
  joystickCenter = event.position;
}

void VariableJoystick::OnPointerDrag(const platform::PointerEvent& event) { DragAround(joystickCenter, event.position); }

void VariableJoystick::OnPointerUp(const platform::PointerEvent&) {
  if (!isFixed) ShowBackground(false);
  inputVector = glm::vec2(0.0f);
  CentreHandle();
}
