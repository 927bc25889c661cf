/*
 * Appends a line to one process-wide list for each touch reported to a ContactLog; the list
 * outlives a test, so the fixture clears it.
 */
#include "ContactLog.h"

#include "platform/object/SceneObject.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Bind.h"

namespace test {

std::vector<std::string>& Touches() {
  static std::vector<std::string> touches;
  return touches;
}

void ContactLog::Bind() {
  static const bool bound = [] {
    platform::BindComponent<ContactLog>("ContactLog");
    return true;
  }();
  (void)bound;
}

void ContactLog::Record(const char* hook, const platform::Contact& contact) {
  Touches().push_back(GetObject().name + "." + hook + " " + contact.other->name);
  lastNormal = contact.normal;
  // Without a RigidBody on the object, velocityAtContact keeps its earlier value.
  if (const auto* body = GetObject().GetComponent<platform::RigidBody>()) velocityAtContact = body->velocity;
}

}  // namespace test
