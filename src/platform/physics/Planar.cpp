/*
 * Reduces a world pose to the planar position and angle of a Box2D body definition.
 */
#include "platform/physics/Planar.h"

#include <cmath>

#include "platform/object/Transform.h"

namespace platform {

float PlaneAngle(glm::quat rotation) {
  const glm::vec3 right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
  // A quarter turn about z sends right to (0, 1), which gives pi/2.
  return std::atan2(right.y, right.x);
}

b2BodyDef BodyAt(b2BodyType type, const Transform& transform) {
  b2BodyDef definition;
  definition.type = type;
  definition.position = ToPlane(transform.Position());
  definition.angle = PlaneAngle(transform.Rotation());
  return definition;
}

}  // namespace platform
