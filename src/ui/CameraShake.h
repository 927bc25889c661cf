#pragma once
// A short shake of the camera on heavy blows (the meteor's impact, the player's death, a boss hit): the
// camera wobbles about its resting place and settles within `seconds`. The wobble is a sum of two
// sines, not random draws, so that a shake never changes the course a seed plays.

#include <glm/vec3.hpp>

#include "platform/object/Component.h"

class CameraShake : public platform::Component {
 public:
  static void Bind();

  float strength = 0.25f;  // world units of the strongest shake at its start
  float seconds = 0.35f;

  void OnStart() override;
  void OnFrame() override;

  // A shake of `share` (0 to 1) of the full strength; a weaker one never cuts a stronger one short.
  void Shake(float share);

 private:
  glm::vec3 rest_{0.0f};
  float amplitude_ = 0;
  float left_ = 0;
};
