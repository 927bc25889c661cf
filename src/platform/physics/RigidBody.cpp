#include "platform/physics/RigidBody.h"

#include <box2d/box2d.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/object/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Planar.h"

namespace platform {

namespace {

// What a sleeping body weighs while it is held still: so much that what lands on it rests there rather
// than pushing through it.
constexpr float kHeldMass = 1e6f;

}  // namespace

void RigidBody::AddImpulse(glm::vec3 impulse) {
  if (isKinematic) return;
  velocity += glm::vec3(glm::vec2(impulse) / EffectiveMass(), 0.0f);
}

void RigidBody::AddTorqueImpulse(float impulse) { pendingSpin_ += impulse; }

// Box2D gives a body of no mass the mass 1; impulses must agree with it.
float RigidBody::EffectiveMass() const { return mass > 0.0f ? mass : 1.0f; }

void RigidBody::OnEnable() {
  PhysicsWorld& physics = PhysicsWorld::Current();
  body_ = physics.CreateBody(BodyAt(b2_dynamicBody, GetTransform()));
  angle_ = body_->GetAngle();
  pose_.Remember(GetTransform());
  StartPoses();
  agreedVelocity_ = glm::vec2(0.0f);  // so that the first step pushes the velocity the data gave
  agreedSleeping_ = false;
  ApplySettings();
  physics.Enlist(*this);
  RebuildColliders();
}

void RigidBody::OnDisable() {
  b2Body* leaving = body_;
  body_ = nullptr;  // the colliders now build as static ones
  // When the object is deactivated or destroyed its colliders go too: they only let go of their shapes,
  // which leave with the body.
  const bool collidersStay = GetObject().ActiveInHierarchy() && !GetObject().IsBeingDestroyed();
  if (collidersStay)
    RebuildColliders();
  else
    ReleaseColliders();
  PhysicsWorld& physics = PhysicsWorld::Current();
  physics.Simulation().DestroyBody(leaving);
  physics.Delist(*this);
}

void RigidBody::RebuildColliders() {
  for (const auto& component : GetObject().Components()) {
    auto* collider = dynamic_cast<Collider*>(component.get());
    if (collider && collider->Built()) collider->Rebuild();
  }
}

void RigidBody::ReleaseColliders() {
  for (const auto& component : GetObject().Components()) {
    auto* collider = dynamic_cast<Collider*>(component.get());
    if (collider && collider->owner_ == this) collider->Release();
  }
}

void RigidBody::ApplySettings() {
  body_->SetType(isKinematic ? b2_kinematicBody : b2_dynamicBody);
  body_->SetGravityScale(useGravity ? 1.0f : 0.0f);
  body_->SetFixedRotation(freezeRotation);
  ApplyMass();
  applied_ = Wanted();
}

// Box2D derives the mass from the shapes' areas; the body keeps their distribution but weighs `mass`.
void RigidBody::ApplyMass() {
  if (!body_) return;
  body_->ResetMassData();
  b2MassData data;
  body_->GetMassData(&data);
  if (data.mass <= 0.0f) return;  // kinematic
  const float wanted = agreedSleeping_ ? kHeldMass : EffectiveMass();
  data.I *= wanted / data.mass;
  data.mass = wanted;
  body_->SetMassData(&data);
}

void RigidBody::Push() {
  FollowTransform();
  if (Wanted() != applied_) ApplySettings();
  const bool written = glm::vec2(velocity) != agreedVelocity_ || pendingSpin_ != 0.0f;
  if (written && sleeping && agreedSleeping_) sleeping = false;
  if (sleeping != agreedSleeping_) {
    agreedSleeping_ = sleeping;
    ApplyMass();
  }
  if (sleeping) {
    HoldAsleep();
    return;
  }
  body_->SetAwake(true);
  b2Vec2 target = ToPlane(velocity);
  if (freezePositionX) target.x = 0.0f;
  body_->SetLinearVelocity(target);
  body_->ApplyAngularImpulse(pendingSpin_, true);
  pendingSpin_ = 0.0f;
}

void RigidBody::FollowTransform() {
  const Transform& transform = GetTransform();
  if (!pose_.Moved(transform)) return;
  angle_ = PlaneAngle(transform.Rotation());
  body_->SetTransform(ToPlane(transform.Position()), angle_);
  pose_.Remember(transform);
  StartPoses();
}

void RigidBody::StartPoses() {
  lastPose_ = {glm::vec2(GetTransform().Position()), angle_};
  previousPose_ = lastPose_;
}

glm::mat4 RigidBody::DrawCorrection(float alpha) const {
  const bool still = previousPose_.position == lastPose_.position && previousPose_.angle == lastPose_.angle;
  if (!body_ || still || pose_.Moved(GetTransform())) return glm::mat4(1.0f);
  const glm::vec2 shown = previousPose_.position + (lastPose_.position - previousPose_.position) * alpha;
  const float turn = (previousPose_.angle - lastPose_.angle) * (1.0f - alpha);
  glm::mat4 correction = glm::translate(glm::mat4(1.0f), glm::vec3(shown, 0.0f));
  correction = glm::rotate(correction, turn, glm::vec3(0, 0, 1));
  return glm::translate(correction, glm::vec3(-lastPose_.position, 0.0f));
}

void RigidBody::HoldAsleep() {
  body_->SetAwake(false);
  velocity.x = 0.0f;
  velocity.y = 0.0f;
  agreedVelocity_ = glm::vec2(0.0f);
  pendingSpin_ = 0.0f;
}

void RigidBody::Pull() {
  Transform& transform = GetTransform();
  if (agreedSleeping_) {
    // Box2D wakes a sleeping body that an awake one touches; it goes back to where it was told to sleep.
    if (body_->IsAwake()) {
      body_->SetTransform(ToPlane(transform.Position()), angle_);
      HoldAsleep();
    }
    previousPose_ = lastPose_;
    return;
  }
  const glm::vec3 position = transform.Position();
  b2Vec2 planar = body_->GetPosition();
  const float angle = body_->GetAngle();
  if (freezePositionX && planar.x != position.x) {
    planar.x = position.x;
    body_->SetTransform(planar, angle);
  }
  transform.SetPosition({planar.x, planar.y, position.z});
  if (angle != angle_)
    transform.SetRotation(glm::angleAxis(angle - angle_, glm::vec3(0, 0, 1)) * transform.Rotation());
  angle_ = angle;
  pose_.Remember(transform);
  previousPose_ = lastPose_;
  lastPose_ = {glm::vec2(planar.x, planar.y), angle};
  agreedVelocity_ = FromPlane(body_->GetLinearVelocity());
  if (freezePositionX) agreedVelocity_.x = 0.0f;
  velocity.x = agreedVelocity_.x;
  velocity.y = agreedVelocity_.y;
}

}  // namespace platform
