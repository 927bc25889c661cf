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
  kept_ = {};
}

platform::Bounds BoxCollider::Bounds() const {
  const Transform& transform = GetTransform();
  const glm::mat4& toWorld = transform.LocalToWorld();
  const std::uint64_t turnStamp = transform.TurnStamp();
  if (kept_.turnStamp != turnStamp || kept_.center != center || kept_.size != size) {
    const glm::vec3 half = size * 0.5f;
    glm::vec3 extents{0.0f};
    for (int axis = 0; axis < 3; ++axis)
      for (int local = 0; local < 3; ++local) extents[axis] += std::abs(toWorld[local][axis]) * half[local];
    kept_ = {turnStamp, center, size, glm::vec3(toWorld[0] * center.x + toWorld[1] * center.y),
             glm::vec3(toWorld[2] * center.z), extents};
  }
  // The sums in the order the whole 4x4 product makes them, so that the floats are the same.
  return platform::Bounds::Around(kept_.acrossOffset + (kept_.depthOffset + glm::vec3(toWorld[3])), kept_.extents);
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
