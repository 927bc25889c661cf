#pragma once
// Collider: the shapes of a scene object in the physics plane. On an object whose RigidBody is live they
// belong to that body; otherwise the collider is static, with a Box2D body of its own that follows the
// transform whenever code or a parent moves it. A collider that is not live takes part in nothing.
// Changes to the shape, the object's world scale, isTrigger or layer rebuild the shapes at the next step
// (a rebuilt shape starts its touches afresh).

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/physics/CollisionLayers.h"
#include "platform/physics/PoseWatch.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace platform {

class RigidBody;

class Collider : public Component {
 public:
  bool isTrigger = false;
  std::string layer{CollisionLayers::defaultLayer};

  // Its list of Box2D shapes is made with it, so that a pooled object's first activation asks the heap
  // for nothing of ours.
  void OnCreate() override { fixtures_.reserve(1); }
  void OnEnable() override;
  // Also comes before OnDestroy.
  void OnDisable() override;
  // Keeps its list of shapes.
  void ResetForReuse() override;

 protected:
  // Adds the shapes through AddShape, sized by the object's world scale, and remembers the fields they
  // were made from.
  virtual void AddShapes(glm::vec3 scale) = 0;
  // Whether the shape's own fields differ from what AddShapes last used.
  virtual bool ShapeChanged() const = 0;
  virtual bool JoinsBodies() const { return true; }
  // A shape in the frame of the body being built on: the object's position, rotated with it.
  void AddShape(const b2Shape& shape);

 private:
  friend class PhysicsWorld;
  friend class RigidBody;

  void Build();
  void Tear();
  void Rebuild();
  // Forgets the shapes without touching Box2D: the body they are on is about to go.
  void Release();
  bool Built() const { return target_ != nullptr; }
  // Once per step, before Box2D steps.
  void Sync();
  void ChooseFilter(const CollisionLayers& layers);

  b2Body* target_ = nullptr;    // the body the shapes are on
  RigidBody* owner_ = nullptr;  // null when target_ is this collider's own static body
  std::vector<b2Fixture*> fixtures_;
  PoseWatch pose_;
  glm::vec3 builtScale_{1.0f};
  bool builtTrigger_ = false;
  std::string builtLayer_;
  std::uint16_t category_ = 0;
  std::uint16_t mask_ = 0;
  size_t physicsIndex_ = 0;
};

}  // namespace platform
