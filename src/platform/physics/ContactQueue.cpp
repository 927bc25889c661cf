/*
 * Gathers the touches Box2D reports during a step and tells both objects about them afterwards.
 * BeginContact only stores the two colliders, the normal and the trigger flag. Deliver then sends
 * each report twice, once for either side, and empties the list. Send picks the hook by the
 * trigger flag and calls it on the receiving object's live components.
 */
#include "platform/physics/ContactQueue.h"

#include "platform/object/Guarded.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Planar.h"
#include "platform/reflect/ComponentType.h"

namespace platform {

namespace {

constexpr size_t kExpectedReportsPerStep = 64;

Collider* ColliderOf(b2Fixture& fixture) {
  return reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

}  // namespace

ContactQueue::ContactQueue() { reports_.reserve(kExpectedReportsPerStep); }

void ContactQueue::BeginContact(b2Contact* contact) {
  b2Fixture& a = *contact->GetFixtureA();
  b2Fixture& b = *contact->GetFixtureB();
  const bool trigger = a.IsSensor() || b.IsSensor();
  glm::vec2 normal{0.0f};
  // A sensor touch has no manifold to read, so its normal stays zero.
  if (!trigger) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    normal = FromPlane(manifold.normal);
  }
  reports_.push_back({ColliderOf(a), ColliderOf(b), normal, trigger});
}

void ContactQueue::Deliver() {
  for (const Report& report : reports_) {
    // The stored normal points from a to b, while each receiver is told the direction towards
    // itself. If a lies above b, the stored normal is (0, -1) and a is told (0, 1).
    Send(report.a, report.b, -report.normal, report.trigger);
    Send(report.b, report.a, report.normal, report.trigger);
  }
  reports_.clear();
}

void ContactQueue::Send(const Ref<Collider>& self, const Ref<Collider>& other, glm::vec2 normal,
                        bool trigger) {
  if (!self || !other) return;
  SceneObject& object = self->GetObject();
  const Contact contact{&other->GetObject(), other, glm::vec3(normal, 0.0f)};
  const char* hookName = trigger ? "OnTriggerEntered" : "OnContact";
  // Components added by a receiver hear of the next touch, not this one.
  const size_t count = object.Components().size();
  for (size_t i = 0; i < count; ++i) {
    // Fetched by index each time, since a hook that adds a component may move the list's storage.
    Component& receiver = *object.Components()[i];
    if (!receiver.IsLive()) continue;
    RunGuarded(
        [&] {
          if (trigger)
            receiver.OnTriggerEntered(contact);
          else
            receiver.OnContact(contact);
        },
        [&] { return receiver.Type().Name() + "." + hookName + " on " + object.Path(); });
  }
}

}  // namespace platform
