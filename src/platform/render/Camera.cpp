/*
 * Maps between world units and screen pixels for an orthographic view, and enters the camera in
 * the render world while it is enabled. Both conversions place the object's position at the middle
 * of the screen, so one undoes the other while position, size and view stay the same.
 */
#include "platform/render/Camera.h"

#include "platform/input/Input.h"
#include "platform/object/SceneObject.h"
#include "platform/render/RenderWorld.h"

namespace platform {

namespace {

// The camera's screen is the world's view: the play area, or its strip in portrait.
glm::vec2 Screen() {
  const glm::vec2 screen = Input::WorldViewSize();
  // A view without size counts as one pixel, so ScreenToWorld never divides by zero.
  return {screen.x > 0 ? screen.x : 1.0f, screen.y > 0 ? screen.y : 1.0f};
}

}  // namespace

Camera* Camera::Main() { return RenderWorld::HasCurrent() ? RenderWorld::Current().MainCamera() : nullptr; }

int Camera::PixelWidth() const { return static_cast<int>(Input::WorldViewSize().x); }
int Camera::PixelHeight() const { return static_cast<int>(Input::WorldViewSize().y); }

// The play area's exact aspect, not its rounded pixels: the world's height seen stays exactly the same.
float Camera::Aspect() const { return Input::PlayAspect(); }

ViewRect Camera::View() const {
  const glm::vec3 centre = GetTransform().Position();
  // A size of 5 with an aspect of 1.6 shows 16 by 10 units.
  const glm::vec2 half(size * Aspect(), size);
  return {glm::vec2(centre) - half, glm::vec2(centre) + half};
}

float Camera::NearDepth() const { return GetTransform().Position().z + nearClip; }
float Camera::FarDepth() const { return GetTransform().Position().z + farClip; }

glm::vec3 Camera::ScreenToWorld(glm::vec3 screen) const {
  const glm::vec2 pixels = Screen();
  const glm::vec3 centre = GetTransform().Position();
  // With size 5 and 800 pixels of height, y = 600 gives (0.75 - 0.5) * 2 * 5, which is 2.5 units
  // above the centre.
  return {centre.x + (screen.x / pixels.x - 0.5f) * 2.0f * size * Aspect(),
          centre.y + (screen.y / pixels.y - 0.5f) * 2.0f * size, centre.z + screen.z};
}

glm::vec3 Camera::WorldToScreen(glm::vec3 world) const {
  const glm::vec2 pixels = Screen();
  const glm::vec3 centre = GetTransform().Position();
  const float height = 2.0f * size;
  return {((world.x - centre.x) / (height * Aspect()) + 0.5f) * pixels.x,
          ((world.y - centre.y) / height + 0.5f) * pixels.y, world.z - centre.z};
}

void Camera::OnEnable() { RenderWorld::Current().Enlist(*this); }
void Camera::OnDisable() { RenderWorld::Current().Delist(*this); }

}  // namespace platform
