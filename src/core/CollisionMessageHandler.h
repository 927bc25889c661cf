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

  void OnContact(const platform::Contact& contact) override;
  void OnTriggerEntered(const platform::Contact& contact) override;

  // Sends the contact with `other` to every handler, in list order.
  void Report(platform::SceneObject& other);
};
