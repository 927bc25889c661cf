#include "platform/object/Transform.h"

#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/object/SceneObject.h"

namespace platform {

namespace {

// A write of the value already there changes nothing below it; compared by bits, so that even a zero's
// sign written over the other's is kept as written.
template <class Value>
bool SameBits(const Value& a, const Value& b) {
  return std::memcmp(&a, &b, sizeof(Value)) == 0;
}

std::uint64_t posesComputed = 0;

}  // namespace

Transform* Transform::Parent() const {
  SceneObject* parent = owner_.Parent();
  return parent ? &parent->GetTransform() : nullptr;
}

size_t Transform::ChildCount() const { return owner_.ChildCount(); }

Transform& Transform::Child(size_t index) const { return owner_.Child(index).GetTransform(); }

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  owner_.SetParent(parent ? &parent->Owner() : nullptr, keepWorldPose);
}

void Transform::SetLocalPosition(glm::vec3 position) {
  if (SameBits(position, localPosition_)) return;  // an animation holding still, a body at rest
  localPosition_ = position;
  MarkChanged(Stale::position);
}

void Transform::SetLocalRotation(glm::quat rotation) {
  if (SameBits(rotation, localRotation_)) return;
  localRotation_ = rotation;
  MarkChanged();
}

void Transform::SetLocalScale(glm::vec3 scale) {
  if (SameBits(scale, localScale_)) return;
  localScale_ = scale;
  MarkChanged();
}

void Transform::MarkChanged(Stale what) {
  if (stale_ >= what) return;
  stale_ = what;
  for (size_t i = 0; i < owner_.ChildCount(); ++i) owner_.Child(i).GetTransform().MarkChanged(what);
}

glm::vec3 Transform::PlacedUnder(const WorldPose& above, glm::vec3 localPosition) {
  return glm::mat3(above.matrix) * localPosition + glm::vec3(above.matrix[3]);
}

// Every pose is affine (its last row is 0 0 0 1), so the product with the parent's needs only its 3x3
// part and its position column, which gives the same floats as the whole 4x4 product. When only positions
// moved, the 3x3 part is the one kept, so the position comes out as the whole product would give it.
void Transform::Recompute() const {
  world_.stamp = ++posesComputed;
  const Transform* parent = Parent();
  if (stale_ == Stale::position) {
    const glm::vec3 position = parent ? PlacedUnder(parent->Cached(), localPosition_) : localPosition_;
    world_.matrix[3] = glm::vec4(position, 1.0f);
    stale_ = Stale::nothing;
    return;
  }
  const glm::mat3 turn = glm::mat3_cast(localRotation_);
  const glm::mat3 local(turn[0] * localScale_.x, turn[1] * localScale_.y, turn[2] * localScale_.z);
  glm::mat3 linear = local;
  glm::vec3 position = localPosition_;
  world_.rotation = localRotation_;
  world_.scale = localScale_;
  if (parent) {
    const WorldPose& above = parent->Cached();
    linear = glm::mat3(above.matrix) * local;
    position = PlacedUnder(above, localPosition_);
    world_.rotation = above.rotation * localRotation_;
    world_.scale = above.scale * localScale_;
  }
  world_.matrix = glm::mat4(glm::vec4(linear[0], 0.0f), glm::vec4(linear[1], 0.0f), glm::vec4(linear[2], 0.0f),
                            glm::vec4(position, 1.0f));
  world_.turnStamp = world_.stamp;
  stale_ = Stale::nothing;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const { return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f)); }

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(glm::inverse(LocalToWorld()) * glm::vec4(world, 1.0f));
}

void Transform::SetPosition(glm::vec3 position) {
  const Transform* parent = Parent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(glm::quat rotation) {
  const Transform* parent = Parent();
  SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::LookAt(glm::vec3 target, glm::vec3 upHint) {
  glm::vec3 forward = target - Position();
  if (glm::dot(forward, forward) < 1e-12f) return;
  SetRotation(LookRotation(forward, upHint));
}

glm::quat Transform::FromEulerDegrees(glm::vec3 degrees) {
  glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::quat Transform::LookRotation(glm::vec3 forward, glm::vec3 upHint) {
  glm::vec3 f = glm::normalize(forward);
  glm::vec3 right = glm::cross(upHint, f);
  if (glm::dot(right, right) < 1e-12f) {
    // Up hint along forward: any perpendicular will do.
    right = glm::cross(std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
  }
  right = glm::normalize(right);
  glm::vec3 up = glm::cross(f, right);
  return glm::quat_cast(glm::mat3(right, up, f));
}

}  // namespace platform
