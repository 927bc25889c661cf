#pragma once
// Reports every contact of its object (solid first touch or trigger entry) to the handler objects
// chosen in the scene data, as the named message OnGameObjectCollision, string form then record.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class CollisionMessageHandler : public platform::Component {
 public:
  static void Bind();

  std::vector<platform::Ref<platform::SceneObject>> collisionHandlers;
  // The runner's own: a touch of the ground at a corner (both boxes meeting only at their edges' ends) is
  // reported only when it comes from above, so that grazing a pillar's corner in a fall lands nowhere. A
  // wall face met is still reported, and lands.
  bool groundCornersOnlyFromAbove = false;

  // The message's name and the texts of this object's tag with every tag of the game are made at the
  // load, so that a first touch mid-run asks the heap for nothing.
  void OnCreate() override;
  void OnContact(const platform::Contact& contact) override;
  void OnTriggerEntered(const platform::Contact& contact) override;
  // Nothing of its own beyond its fields: a pooled bullet keeps its list of handlers' room.
  void ResetForReuse() override {}

  // Sends the contact with `other` to every handler, in list order.
  void Report(platform::SceneObject& other);

 private:
  bool IsCornerGrazeOfTheGround(const platform::Contact& contact) const;
};
