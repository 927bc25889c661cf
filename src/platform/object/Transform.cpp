#include "platform/object/Transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/object/SceneObject.h"

namespace platform {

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
  localPosition_ = position;
  MarkChanged();
}

void Transform::SetLocalRotation(glm::quat rotation) {
  localRotation_ = rotation;
  MarkChanged();
}

void Transform::SetLocalScale(glm::vec3 scale) {
  localScale_ = scale;
  MarkChanged();
}

void Transform::MarkChanged() {
  if (changed_) return;
  changed_ = true;
  for (size_t i = 0; i < owner_.ChildCount(); ++i) owner_.Child(i).GetTransform().MarkChanged();
}

void Transform::Recompute() const {
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
  if (const Transform* parent = Parent()) {
    const WorldPose& above = parent->Cached();
    world_ = {above.matrix * local, above.rotation * localRotation_, above.scale * localScale_};
  } else {
    world_ = {local, localRotation_, localScale_};
  }
  changed_ = false;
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
