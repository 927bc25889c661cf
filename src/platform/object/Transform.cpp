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

glm::mat4 Transform::LocalToWorld() const {
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1.0f), localScale_);
  const Transform* parent = Parent();
  return parent ? parent->LocalToWorld() * local : local;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const { return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f)); }

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(glm::inverse(LocalToWorld()) * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::Position() const {
  const Transform* parent = Parent();
  return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(glm::vec3 position) {
  const Transform* parent = Parent();
  localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
}

glm::quat Transform::Rotation() const {
  const Transform* parent = Parent();
  return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(glm::quat rotation) {
  const Transform* parent = Parent();
  localRotation_ = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
}

glm::vec3 Transform::LossyScale() const {
  const Transform* parent = Parent();
  return parent ? parent->LossyScale() * localScale_ : localScale_;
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
