#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "RenderTest.h"
#include "platform/physics/RigidBody.h"

namespace {

using test::RenderTest;

// A falling body is drawn between its last two physics poses, by how far time has gone past the last step.
TEST_F(RenderTest, ARigidBodyIsDrawnBetweenItsLastTwoPoses) {
  platform::SceneObject& object = harness.World().CreateObject("Falling");
  auto& body = object.AddComponent<platform::RigidBody>();
  body.useGravity = false;
  body.velocity = {10, 0, 0};
  harness.engine->RunFrame(0.02);  // one step: x 0 -> 0.2
  harness.engine->RunFrame(0.02);  // x 0.2 -> 0.4
  harness.engine->RunFrame(0.01);  // no step; half way past the last one
  const float x = object.GetTransform().Position().x;
  EXPECT_NEAR(x, 0.4f, 1e-4);
  const float alpha = static_cast<float>(harness.engine->clock.PhysicsStepFraction());
  EXPECT_NEAR(alpha, 0.5f, 1e-4);
  const glm::vec4 drawn = body.DrawCorrection(alpha) * glm::vec4(x, 0, 0, 1);
  EXPECT_NEAR(drawn.x, 0.3f, 1e-4);
}

TEST_F(RenderTest, ABodyMovedByCodeIsDrawnWhereItIs) {
  platform::SceneObject& object = harness.World().CreateObject("Teleported");
  auto& body = object.AddComponent<platform::RigidBody>();
  body.useGravity = false;
  body.velocity = {10, 0, 0};
  harness.engine->RunFrame(0.02);
  harness.engine->RunFrame(0.02);
  object.GetTransform().SetPosition({-5, 1, 0});
  const glm::vec4 drawn = body.DrawCorrection(0.5f) * glm::vec4(-5, 1, 0, 1);
  EXPECT_FLOAT_EQ(drawn.x, -5);
  EXPECT_FLOAT_EQ(drawn.y, 1);
}

}  // namespace
