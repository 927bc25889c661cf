#pragma once
// A component that writes down the touches its object is told of, for physics tests.

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "platform/object/Component.h"

namespace test {

// Every ContactLog appends "<object>.<hook> <other object>" here.
std::vector<std::string>& Touches();

class ContactLog : public platform::Component {
 public:
  static void Bind();  // once per process

  void OnContact(const platform::Contact& contact) override { Record("OnContact", contact); }
  void OnTriggerEntered(const platform::Contact& contact) override { Record("OnTriggerEntered", contact); }

  glm::vec3 lastNormal{0.0f};
  // The velocity of the object's own body when the last touch was reported.
  glm::vec3 velocityAtContact{0.0f};

 private:
  void Record(const char* hook, const platform::Contact& contact);
};

}  // namespace test
