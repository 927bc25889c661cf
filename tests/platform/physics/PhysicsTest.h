#pragma once
// A fresh engine with the default gravity, and quick ways to put boxes into it, for physics tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ContactLog.h"
#include "platform/PlatformTypes.h"
#include "platform/object/SceneObject.h"
#include "platform/object/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "support/CaseName.h"
#include "support/TestEngine.h"

namespace test {

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() {
    platform::BindPlatformTypes();
    ContactLog::Bind();
    Touches().clear();
  }

  // Starts over with this project.json.
  void UseProject(const std::string& projectJson) {
    harness.engine.reset();
    harness.assets.Write("project.json", projectJson);
    platform::EngineOptions options;
    options.assets = harness.assets.Root();
    options.settingsFile = harness.assets.Root() / "settings.json";
    harness.engine = std::make_unique<platform::Engine>(options);
  }

  // A static box that logs its touches.
  platform::BoxCollider& Ground(const char* name, glm::vec3 position, glm::vec3 size = {10, 1, 1},
                                platform::SceneObject* parent = nullptr) {
    platform::SceneObject& object = harness.World().CreateObject(name, parent);
    object.GetTransform().SetLocalPosition(position);
    object.AddComponent<ContactLog>();
    auto& box = object.AddComponent<platform::BoxCollider>();
    box.size = size;
    return box;
  }

  // A unit box with a body, logging its touches.
  platform::RigidBody& Body(const char* name, glm::vec3 position) {
    platform::SceneObject& object = harness.World().CreateObject(name);
    object.GetTransform().SetLocalPosition(position);
    object.AddComponent<ContactLog>();
    auto& body = object.AddComponent<platform::RigidBody>();
    object.AddComponent<platform::BoxCollider>();
    return body;
  }

  // Physics steps, one per frame.
  void Steps(int count) { harness.Frames(count, 0.02); }

  static glm::vec3 PositionOf(const platform::Component& component) {
    return component.GetTransform().Position();
  }

  // Where a unit box comes to rest on ground whose top is at y = 0.5 (Box2D keeps a thin skin between).
  static constexpr float restingY = 1.0f;
  static constexpr float restTolerance = 0.05f;

  TestEngine harness;
  LogCapture log;
};

}  // namespace test
