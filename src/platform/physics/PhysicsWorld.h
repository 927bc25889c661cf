#pragma once
// PhysicsWorld: the planar simulation behind RigidBody, BoxCollider and EdgeCollider2D. One Step per fixed
// physics tick, after the OnPhysicsTick pass: what code changed is pushed to Box2D, Box2D steps, bodies'
// poses and velocities are pulled back into their objects, then the touches of that step are reported.

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "platform/base/Current.h"
#include "platform/physics/CollisionLayers.h"

class b2World;
class b2Body;
struct b2BodyDef;

namespace platform {

struct Project;
class RigidBody;
class Collider;
class ContactQueue;

class PhysicsWorld : public CurrentService<PhysicsWorld> {
 public:
  // Gravity, the fixed step and the collision layers of project.json.
  explicit PhysicsWorld(const Project& project);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void Step();

  glm::vec2 Gravity() const { return gravity_; }
  const CollisionLayers& Layers() const { return layers_; }
  // For the physics components.
  b2World& Simulation() { return *simulation_; }
  b2Body* CreateBody(const b2BodyDef& definition);
  // Box2D bodies made so far, for tests of what a change costs.
  size_t BodiesCreated() const { return bodiesCreated_; }
  // Box2D bodies there are now, static ones included.
  size_t BodyCount() const;

 private:
  friend class RigidBody;
  friend class Collider;

  // Live components only; each keeps its place in the list so that leaving is quick.
  void Enlist(RigidBody& body);
  void Delist(RigidBody& body);
  void Enlist(Collider& collider);
  void Delist(Collider& collider);
  template <class Member>
  static void AddTo(std::vector<Member*>& list, Member& member);
  template <class Member>
  static void RemoveFrom(std::vector<Member*>& list, Member& member);

  glm::vec2 gravity_;
  float step_;
  CollisionLayers layers_;
  std::unique_ptr<ContactQueue> contacts_;  // outlives the simulation that calls it
  std::unique_ptr<b2World> simulation_;
  std::vector<RigidBody*> bodies_;
  std::vector<Collider*> colliders_;
  size_t bodiesCreated_ = 0;
};

}  // namespace platform
