/*
 * Owns the Box2D simulation and advances it by one fixed step at a time for the colliders and
 * bodies enlisted with it. In a step, changes from the scene go in first, Box2D moves on, the
 * bodies take their results, and the queued contacts are delivered. Each enlisted member stores
 * its own position in its list, which makes leaving cheap.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include "platform/base/Project.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactQueue.h"
#include "platform/physics/RigidBody.h"

namespace platform {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

template <class Member>
void PhysicsWorld::AddTo(std::vector<Member*>& list, Member& member) {
  member.physicsIndex_ = list.size();
  list.push_back(&member);
}

// The last member takes the freed place, so [A, B, C] without A becomes [C, B] and no search or
// shift is needed. Order is not kept, and the member must be on the list.
template <class Member>
void PhysicsWorld::RemoveFrom(std::vector<Member*>& list, Member& member) {
  Member* last = list.back();
  list[member.physicsIndex_] = last;
  last->physicsIndex_ = member.physicsIndex_;
  list.pop_back();
}

PhysicsWorld::PhysicsWorld(const Project& project)
    : gravity_(project.gravity),
      step_(static_cast<float>(project.physicsStep)),
      layers_(CollisionLayers::From(project.layers, project.layerCollisions)),
      contacts_(std::make_unique<ContactQueue>()),
      simulation_(std::make_unique<b2World>(b2Vec2(gravity_.x, gravity_.y))) {
  // Bodies sleep only when told to: Box2D would otherwise leave a resting body asleep in the air once
  // the ground under it is moved away by code.
  simulation_->SetAllowSleeping(false);
  // Box2D keeps only this raw pointer, so the queue must exist for as long as the simulation
  // steps.
  simulation_->SetContactListener(contacts_.get());
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step() {
  // A rebuild inside Sync neither enlists nor delists, so the list stays intact while it is
  // walked.
  for (Collider* collider : colliders_) collider->Sync();
  for (RigidBody* body : bodies_) body->Push();
  simulation_->Step(step_, kVelocityIterations, kPositionIterations);
  for (RigidBody* body : bodies_) body->Pull();
  // Comes last because hooks may enable or disable colliders, which changes colliders_ and the
  // simulation's bodies; by now neither is being walked or stepped.
  contacts_->Deliver();
}

size_t PhysicsWorld::BodyCount() const { return static_cast<size_t>(simulation_->GetBodyCount()); }

b2Body* PhysicsWorld::CreateBody(const b2BodyDef& definition) {
  ++bodiesCreated_;
  return simulation_->CreateBody(&definition);
}

void PhysicsWorld::Enlist(RigidBody& body) { AddTo(bodies_, body); }
void PhysicsWorld::Delist(RigidBody& body) { RemoveFrom(bodies_, body); }
void PhysicsWorld::Enlist(Collider& collider) { AddTo(colliders_, collider); }
void PhysicsWorld::Delist(Collider& collider) { RemoveFrom(colliders_, collider); }

}  // namespace platform
