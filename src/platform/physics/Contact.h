#pragma once
// Contact: what OnContact and OnTriggerEntered tell a component about a touch.

#include <glm/vec3.hpp>

#include "platform/object/Ref.h"

namespace platform {

class SceneObject;
class Collider;

struct Contact {
  Ref<SceneObject> other;
  // The collider of `other` that touched (an object may have several).
  Ref<Collider> otherCollider;
  // Solid contacts: the unit direction from the other collider towards this object's (a body landing on
  // the ground is told (0, 1, 0)). Zero for triggers.
  glm::vec3 normal{0.0f};
};

}  // namespace platform
