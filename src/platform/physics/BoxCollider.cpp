#include "platform/physics/BoxCollider.h"

#include <box2d/box2d.h>
#include <cmath>
#include <glm/mat4x4.hpp>

#include "platform/object/Transform.h"
#include "platform/physics/Planar.h"

namespace platform {

void BoxCollider::ResetForReuse() {
  Collider::ResetForReuse();
  builtCenter_ = glm::vec3(0.0f);
  builtSize_ = glm::vec3(0.0f);
}

platform::Bounds BoxCollider::Bounds() const {
  const glm::mat4 toWorld = GetTransform().LocalToWorld();
  const glm::vec3 half = size * 0.5f;
  glm::vec3 extents{0.0f};
  for (int axis = 0; axis < 3; ++axis)
    for (int local = 0; local < 3; ++local) extents[axis] += std::abs(toWorld[local][axis]) * half[local];
  return platform::Bounds::Around(glm::vec3(toWorld * glm::vec4(center, 1.0f)), extents);
}

void BoxCollider::AddShapes(glm::vec3 scale) {
  builtCenter_ = center;
  builtSize_ = size;
  const glm::vec2 half = glm::abs(glm::vec2(size * scale)) * 0.5f;
  // A box too thin to hold a contact touches nothing.
  if (half.x < b2_linearSlop || half.y < b2_linearSlop) return;
  b2PolygonShape box;
  box.SetAsBox(half.x, half.y, ToPlane(center * scale), 0.0f);
  AddShape(box);
}

}  // namespace platform
