/*
 * Holds the arithmetic the variants share, in two units: pointers and centres come in screen
 * pixels, while the handle and background move in layout units. The variants call these helpers
 * from their pointer events.
 */
#include "player/Joystick.h"

#include <glm/geometric.hpp>

#include "platform/object/SceneObject.h"
#include "player/JoystickBinding.h"

void Joystick::Bind() { BindJoystick<Joystick>("Joystick"); }

void Joystick::DragAround(glm::vec2 centre, glm::vec2 pointer) {
  const glm::vec2 offset = pointer - centre;
  // The rim in the pixels the finger moves in, so that the stick feels the same on every screen.
  const float radius = background->ScreenRect().width * 0.5f;
  const float distance = glm::length(offset);
  // With radius 100, an offset of (50, 0) gives (0.5, 0) and one of (0, 300) gives (0, 1). At
  // radius 0 only a zero offset reaches the other branch, which then avoids dividing by zero.
  if (distance > radius)
    inputVector = offset / distance;
  else
    inputVector = radius > 0 ? offset / radius : glm::vec2(0.0f);
  handle->anchoredPosition = inputVector * background->size.x * 0.5f * handleLimit;
}

glm::vec2 Joystick::BackgroundCentre() const { return background->ScreenRect().Centre(); }

void Joystick::PlaceBackgroundAt(glm::vec2 screenPoint) const {
  platform::LayoutRect& rect = *background;
  const platform::ScreenRect onScreen = rect.ScreenRect();
  // A background 200 units wide that shows 400 pixels wide has 2 pixels per unit, so a shift of 50
  // pixels moves it 25 units.
  const float pixelsPerUnit = rect.size.x > 0 ? onScreen.width / rect.size.x : 1.0f;
  rect.anchoredPosition += (screenPoint - onScreen.Centre()) / pixelsPerUnit;
}

void Joystick::ShowBackground(bool shown) const { background->GetObject().SetActive(shown); }

void Joystick::AppearAt(glm::vec2 screenPoint) const {
  ShowBackground(true);
  PlaceBackgroundAt(screenPoint);
  CentreHandle();
}
