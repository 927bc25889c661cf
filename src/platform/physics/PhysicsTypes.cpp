/*
 * Registers the physics components' fields and methods under string names; fields are written
 * straight into the members, and the next physics step picks up changes by comparison.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Bind.h"

namespace platform {

namespace {

// The returned reference points to the caller's temporary binder, which dies at the end of the
// full expression, so finish the chain in that one statement.
template <class T>
ComponentBinder<T>& BindColliderFields(ComponentBinder<T>&& binder) {
  // These members belong to Collider, but the binder casts the owner to T first, so each address
  // is right for the derived type.
  return binder.Field("isTrigger", &Collider::isTrigger).Field("layer", &Collider::layer);
}

}  // namespace

void BindPhysicsTypes() {
  BindComponent<RigidBody>("RigidBody")
      .Field("velocity", &RigidBody::velocity)
      .Field("isKinematic", &RigidBody::isKinematic)
      .Field("useGravity", &RigidBody::useGravity)
      .Field("mass", &RigidBody::mass)
      .Field("freezePositionX", &RigidBody::freezePositionX)
      .Field("freezeRotation", &RigidBody::freezeRotation)
      .Field("sleeping", &RigidBody::sleeping)
      .Operation<&RigidBody::SetVelocity>("SetVelocity")
      .Operation<&RigidBody::AddImpulse>("AddImpulse")
      .Operation<&RigidBody::AddTorqueImpulse>("AddTorqueImpulse")
      .Operation<&RigidBody::Sleep>("Sleep")
      .Operation<&RigidBody::WakeUp>("WakeUp")
      .Operation<&RigidBody::IsSleeping>("IsSleeping");
  BindColliderFields(BindComponent<BoxCollider>("BoxCollider"))
      .Field("center", &BoxCollider::center)
      .Field("size", &BoxCollider::size);
  // SetPoints may take a list, but an operation returning one would throw std::logic_error while
  // binding.
  BindColliderFields(BindComponent<EdgeCollider2D>("EdgeCollider2D"))
      .Field("points", &EdgeCollider2D::points)
      .Operation<&EdgeCollider2D::SetPoints>("SetPoints");
}

}  // namespace platform
