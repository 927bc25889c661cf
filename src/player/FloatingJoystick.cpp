/*
 * Shows the stick centred under a new touch, measures drags from that point, and on release hides
 * it with its vector back at zero.
 */
#include "player/FloatingJoystick.h"

#include "platform/object/SceneObject.h"
#include "player/JoystickBinding.h"

void FloatingJoystick::Bind() { BindJoystick<FloatingJoystick>("FloatingJoystick"); }

void FloatingJoystick::OnStart() { ShowBackground(false); }

void FloatingJoystick::OnPointerDown(const platform::PointerEvent& event) {
  AppearAt(event.position);
  joystickCenter = event.position;
}

void FloatingJoystick::OnPointerDrag(const platform::PointerEvent& event) { DragAround(joystickCenter, event.position); }

void FloatingJoystick::OnPointerUp(const platform::PointerEvent&) {
  // The handle keeps its offset while hidden; AppearAt centres it at the next touch.
  ShowBackground(false);
  inputVector = glm::vec2(0.0f);
}
