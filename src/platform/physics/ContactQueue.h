#pragma once
// ContactQueue: Box2D tells of each touch that begins while it steps, when no game code may run; the
// queue keeps them, in the order they happened, and reports them once the step is over.

#include <box2d/box2d.h>
#include <glm/vec2.hpp>
#include <vector>

#include "platform/object/Ref.h"

namespace platform {

class Collider;
struct Contact;

class ContactQueue : public b2ContactListener {
 public:
  ContactQueue();

  void BeginContact(b2Contact* contact) override;
  // OnContact or OnTriggerEntered to every live component of both objects, each call guarded; a report
  // whose either side has been destroyed since is skipped.
  void Deliver();

 private:
  struct Report {
    Ref<Collider> a;
    Ref<Collider> b;
    glm::vec2 normal;  // from a towards b
    bool trigger;
  };

  static void Send(const Ref<Collider>& self, const Ref<Collider>& other, glm::vec2 normal, bool trigger);

  std::vector<Report> reports_;  // reused from step to step
};

}  // namespace platform
