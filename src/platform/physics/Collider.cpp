/*
 * Puts a collider's shapes on a Box2D body and keeps them matching the component's fields and
 * transform. Enabling enlists the collider with the physics world and builds it; disabling tears
 * it down and delists it. Build records the scale, trigger flag, layer and pose it used, and Sync
 * compares these before Box2D steps to choose between a rebuild, a plain move and nothing.
 */
#include "platform/physics/Collider.h"

#include <box2d/box2d.h>

#include "platform/base/Log.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Planar.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/ComponentType.h"

namespace platform {

void Collider::OnEnable() {
  PhysicsWorld::Current().Enlist(*this);
  Build();
}

void Collider::OnDisable() {
  Tear();
  PhysicsWorld::Current().Delist(*this);
}

void Collider::ResetForReuse() {
  target_ = nullptr;
  owner_ = nullptr;
  fixtures_.clear();
  pose_ = {};
  builtScale_ = glm::vec3(1.0f);
  builtTrigger_ = false;
  builtLayer_.clear();
  category_ = mask_ = 0;
  physicsIndex_ = 0;
}

// The filter and builtTrigger_ must be set before AddShapes, because AddShape reads them for each
// fixture. The owner's mass comes last, once its new shapes are on it.
void Collider::Build() {
  PhysicsWorld& physics = PhysicsWorld::Current();
  const Transform& transform = GetTransform();
  RigidBody* body = JoinsBodies() ? GetObject().GetComponent<RigidBody>() : nullptr;
  owner_ = body && body->body_ ? body : nullptr;
  target_ = owner_ ? owner_->body_ : physics.CreateBody(BodyAt(b2_staticBody, transform));
  pose_.Remember(transform);
  builtScale_ = transform.LossyScale();
  builtTrigger_ = isTrigger;
  builtLayer_ = layer;
  ChooseFilter(physics.Layers());
  AddShapes(builtScale_);
  if (owner_) owner_->ApplyMass();
}

void Collider::Tear() {
  // Release may have cleared the target already, and then there is no body left to take shapes
  // from.
  if (!target_) return;
  if (owner_) {
    for (b2Fixture* fixture : fixtures_) target_->DestroyFixture(fixture);
    owner_->ApplyMass();
  } else {
    PhysicsWorld::Current().Simulation().DestroyBody(target_);
  }
  Release();
}

void Collider::Release() {
  fixtures_.clear();
  target_ = nullptr;
  owner_ = nullptr;
}

void Collider::Rebuild() {
  Tear();
  Build();
}

void Collider::Sync() {
  const Transform& transform = GetTransform();
  const bool rebuild = ShapeChanged() || transform.LossyScale() != builtScale_ ||
                       isTrigger != builtTrigger_ || layer != builtLayer_;
  // A rebuild already uses the current pose, so it needs no separate move. With an owner, the body
  // places the shapes and the collider's own pose is not watched.
  if (rebuild) {
    Rebuild();
  } else if (!owner_ && pose_.Moved(transform)) {
    target_->SetTransform(ToPlane(transform.Position()), PlaneAngle(transform.Rotation()));
    pose_.Remember(transform);
  }
}

void Collider::ChooseFilter(const CollisionLayers& layers) {
  auto index = layers.Find(layer);
  // builtLayer_ keeps the unknown name, so Sync sees no change and the error is not logged again
  // at every step.
  if (!index) {
    Log::Error(GetObject().Path() + ": " + Type().Name() + ".layer: no layer named '" + layer + "'; using " +
               std::string(CollisionLayers::defaultLayer));
    index = layers.Find(CollisionLayers::defaultLayer);
  }
  category_ = layers.Category(*index);
  mask_ = layers.Mask(*index);
}

void Collider::AddShape(const b2Shape& shape) {
  b2FixtureDef definition;
  definition.shape = &shape;
  definition.density = 1.0f;  // the body's mass is set as a whole afterwards
  definition.isSensor = builtTrigger_;
  definition.filter.categoryBits = category_;
  definition.filter.maskBits = mask_;
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  fixtures_.push_back(target_->CreateFixture(&definition));
}

}  // namespace platform
