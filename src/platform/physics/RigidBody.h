#pragma once
// RigidBody: makes its object move under gravity, velocity and touches, in the x–y plane. The colliders
// of the same object are its shapes. Code writes `velocity` (and the other fields) directly; the next
// step notices what changed since it last agreed with the body and pushes it, and a transform set by
// code moves the body there. After each step the pose (x, y and rotation about z; z is kept) and the
// velocity are pulled back.
//
// Bodies sleep only when told (Sleep(), or "sleeping": true in data) and then do not move until
// WakeUp() or a written velocity or impulse; a Sleep() in the same tick as a written velocity wins.
// What lands on a sleeping body rests on it as on a wall.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/object/Component.h"
#include "platform/physics/PoseWatch.h"

class b2Body;

namespace platform {

class RigidBody : public Component {
 public:
  glm::vec3 velocity{0.0f};  // z is ignored
  bool isKinematic = false;  // moved by its transform and velocity only; touches do not push it
  bool useGravity = true;
  float mass = 1.0f;
  bool freezePositionX = false;
  bool freezeRotation = false;
  bool sleeping = false;

  void SetVelocity(glm::vec3 value) { velocity = value; }
  // Changes the velocity at once by impulse / mass; nothing for a kinematic body.
  void AddImpulse(glm::vec3 impulse);
  void AddTorqueImpulse(float impulse);
  void Sleep() { sleeping = true; }
  void WakeUp() { sleeping = false; }
  bool IsSleeping() const { return sleeping; }

  // For drawing: the body shown `alpha` of the way (0 to 1) from its pose before the last physics step to
  // the last one, as a move of the plane to apply to its object and everything under it. No move when
  // code has moved the object since the last step (a jump is not smoothed), or while it is not live.
  glm::mat4 DrawCorrection(float alpha) const;

  void OnEnable() override;
  // Also comes before OnDestroy.
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Collider;

  struct Settings {
    bool isKinematic;
    bool useGravity;
    bool freezeRotation;
    float mass;
    bool operator==(const Settings&) const = default;
  };

  Settings Wanted() const { return {isKinematic, useGravity, freezeRotation, mass}; }
  float EffectiveMass() const;
  void ApplySettings();
  void ApplyMass();
  // The colliders of the object move onto this body or off it.
  void RebuildColliders();
  // The colliders on this body forget their shapes, which go with it.
  void ReleaseColliders();
  // Before and after each Box2D step.
  void Push();
  void Pull();
  void FollowTransform();
  void HoldAsleep();
  // The last two poses Box2D gave, for drawing; both the same after a move by code.
  void StartPoses();

  struct PlanePose {
    glm::vec2 position{0.0f};
    float angle = 0.0f;
  };
  PlanePose previousPose_, lastPose_;

  b2Body* body_ = nullptr;  // while live
  PoseWatch pose_;
  float angle_ = 0.0f;  // of the body when it last agreed with the transform
  Settings applied_{};
  glm::vec2 agreedVelocity_{0.0f};
  bool agreedSleeping_ = false;
  float pendingSpin_ = 0.0f;
  size_t physicsIndex_ = 0;
};

}  // namespace platform
