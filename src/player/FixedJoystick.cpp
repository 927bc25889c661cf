/*
 * Steers a stick that stays in place: a touch measures the background's centre, and the drags
 * after it are taken from that stored point until the pointer lifts.
 */
#include "player/FixedJoystick.h"

#include "player/JoystickBinding.h"

void FixedJoystick::Bind() { BindJoystick<FixedJoystick>("FixedJoystick"); }

void FixedJoystick::OnStart() {
  joystickPosition = BackgroundCentre();
  joystickInteraction = false;
}

void FixedJoystick::OnPointerDown(const platform::PointerEvent& event) {
  // Measured again at every touch: a window may have been resized since the start.
  joystickPosition = BackgroundCentre();
  // The touch itself counts as a drag, so the stick deflects before the pointer moves.
  DragAround(joystickPosition, event.position);
  joystickInteraction = true;
}

void FixedJoystick::OnPointerDrag(const platform::PointerEvent& event) { DragAround(joystickPosition, event.position); }

void FixedJoystick::OnPointerUp(const platform::PointerEvent&) { LetGo(); }

void FixedJoystick::OnDisable() {
  // CentreHandle dereferences the handle, so without one there is nothing to let go.
  if (handle) LetGo();
}

void FixedJoystick::LetGo() {
  inputVector = glm::vec2(0.0f);
  CentreHandle();
  joystickInteraction = false;
}
