#pragma once
// Relays its object's coming into view and leaving it to other objects, as the named messages
// "Trigger_OnBecameVisible" and "Trigger_OnBecameInvisible".

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class VisibleTrigger : public platform::Component {
 public:
  static void Bind();

  std::vector<platform::Ref<platform::SceneObject>> objectsToNotify;

  void OnBecameVisible() override { Relay("Trigger_OnBecameVisible"); }
  void OnBecameInvisible() override { Relay("Trigger_OnBecameInvisible"); }
  // Nothing of its own beyond its fields: a pooled copy keeps its list's room.
  void ResetForReuse() override {}

 private:
  // Receivers that are gone, inactive or under an inactive parent hear nothing.
  void Relay(const char* message) const;
};
