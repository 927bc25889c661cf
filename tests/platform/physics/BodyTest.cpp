/*
 * Steps a small physics world and checks what rigid bodies do when they land, when code writes to
 * them, and when they sleep. The base fixture supplies the helpers: Ground and Body create objects
 * that log their contacts, Steps advances the simulation, and Touches() lists the contact reports
 * in the order they came. Changes made by code between steps show their effect in the steps after
 * them. Fifty steps make one second.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "PhysicsTest.h"

namespace {

using test::Touches;
using ::testing::UnorderedElementsAre;

class BodyTest : public test::PhysicsTest {};

TEST_F(BodyTest, LandingReportsOneContactToEachSideAfterTheStepInTheOrderTouchesBegan) {
  Ground("Ground", {0, 0, 0}, {20, 1, 1});
  // Low starts nearer the ground than High and so lands first, which fixes the order of the two
  // landings.
  platform::RigidBody& low = Body("Low", {-3, 2, 0});
  Body("High", {3, 5, 0});
  Steps(150);

  // Two landings with two sides each. The bodies lie on the ground for the remaining steps without
  // adding reports.
  ASSERT_EQ(Touches().size(), 4u);
  // Which side hears first is left open, but both reports of Low's landing must come before those
  // of High's.
  EXPECT_THAT(std::vector(Touches().begin(), Touches().begin() + 2),
              UnorderedElementsAre("Low.OnContact Ground", "Ground.OnContact Low"));
  EXPECT_THAT(std::vector(Touches().begin() + 2, Touches().end()),
              UnorderedElementsAre("High.OnContact Ground", "Ground.OnContact High"));
  EXPECT_NEAR(PositionOf(low).y, restingY, restTolerance);

  const auto& lowLog = *low.GetObject().GetComponent<test::ContactLog>();
  EXPECT_GT(lowLog.velocityAtContact.y, -1.0f) << "the landing step's velocity is pulled before the report";
  EXPECT_NEAR(lowLog.lastNormal.y, 1.0f, 1e-4f);
  // Each side gets the normal as seen from itself: up for the body, down for the ground it landed
  // on.
  EXPECT_NEAR(platform::Find("Ground")->GetComponent<test::ContactLog>()->lastNormal.y, -1.0f, 1e-4f);
}

TEST_F(BodyTest, SettingTheTransformMovesTheBodyAndItsDepthIsKept) {
  platform::RigidBody& body = Body("Body", {0, 0, 0});
  // Without gravity the body has no reason to leave the place it is given, so the position can be
  // compared exactly.
  body.useGravity = false;
  Steps(1);
  body.GetTransform().SetPosition({5, 2, 7});
  Steps(5);
  EXPECT_EQ(PositionOf(body), glm::vec3(5, 2, 7));
}

// One case: what code does to a body that has already been stepped, and where the body should be a
// second later.
struct Push {
  const char* name;
  std::function<void(platform::RigidBody&)> act;
  // Only x and y are compared, so the z part of an impulse has no influence on the result.
  glm::vec2 after1s;
};

class PushTest : public test::PhysicsTest, public ::testing::WithParamInterface<Push> {};

TEST_P(PushTest, WhatCodeWritesIsPushedToTheBody) {
  platform::RigidBody& body = Body("Body", {0, 0, 0});
  body.useGravity = false;
  Steps(1);
  GetParam().act(body);
  Steps(50);
  EXPECT_NEAR(PositionOf(body).x, GetParam().after1s.x, 1e-3f);
  EXPECT_NEAR(PositionOf(body).y, GetParam().after1s.y, 1e-3f);
}

// The body starts at the origin without gravity, so its place after a second equals its velocity.
// An impulse of (8, -4) on mass 4 gives (2, -1).
INSTANTIATE_TEST_SUITE_P(
    Body, PushTest,
    ::testing::Values(
        Push{"WrittenVelocity", [](auto& b) { b.velocity = {2, 1, 0}; }, {2, 1}},
        Push{"FrozenX", [](auto& b) { b.freezePositionX = true; b.velocity = {2, 1, 0}; }, {0, 1}},
        Push{"ImpulseOverMass", [](auto& b) { b.mass = 4; b.AddImpulse({8, -4, 3}); }, {2, -1}},
        Push{"KinematicIgnoresImpulses", [](auto& b) { b.isKinematic = true; b.AddImpulse({8, 0, 0}); },
             {0, 0}},
        Push{"SleepWinsOverVelocity", [](auto& b) { b.velocity = {2, 1, 0}; b.Sleep(); }, {0, 0}}),
    test::CaseName());

TEST_F(BodyTest, ASleepingBodyStaysPutUntilWokenOrGivenAVelocity) {
  platform::RigidBody& body = Body("Body", {0, 5, 0});
  body.Sleep();
  Steps(30);
  EXPECT_EQ(PositionOf(body).y, 5.0f);
  EXPECT_TRUE(body.IsSleeping());

  body.WakeUp();
  Steps(10);
  EXPECT_LT(PositionOf(body).y, 5.0f);

  body.Sleep();
  // One step passes before the height is noted, so the later comparison starts from a body already
  // asleep.
  Steps(1);
  const float held = PositionOf(body).y;
  Steps(20);
  EXPECT_EQ(PositionOf(body).y, held);
  // The body was falling when put to sleep; that speed is dropped, not kept for its waking.
  EXPECT_EQ(body.velocity, glm::vec3(0.0f));

  // Writing a velocity is enough to wake the body, with no call to WakeUp.
  body.velocity = {0, 3, 0};
  Steps(1);
  EXPECT_FALSE(body.IsSleeping());
  EXPECT_GT(PositionOf(body).y, held);
}

TEST_F(BodyTest, ASleepingBodyIsNotMovedByABodyLandingOnIt) {
  platform::RigidBody& sleeper = Body("Sleeper", {0, 0, 0});
  sleeper.Sleep();
  platform::RigidBody& lander = Body("Lander", {0.3f, 3, 0});
  Steps(100);
  EXPECT_EQ(PositionOf(sleeper), glm::vec3(0.0f));
  EXPECT_TRUE(sleeper.IsSleeping());
  // The sleeper carries the lander at the same height the ground would, as a fixed body does.
  EXPECT_NEAR(PositionOf(lander).y, restingY, restTolerance);
  EXPECT_EQ(Touches().size(), 2u);
}

TEST_F(BodyTest, ATorqueImpulseTurnsTheBodyAboutZUnlessItsRotationIsFrozen) {
  platform::RigidBody& free = Body("Free", {-3, 0, 0});
  platform::RigidBody& frozen = Body("Frozen", {3, 0, 0});
  for (platform::RigidBody* body : {&free, &frozen}) {
    body->useGravity = false;
    // Both bodies get the impulse, and the freeze is set only afterwards; as no step has run in
    // between, it still holds back the whole turn.
    body->AddTorqueImpulse(1.0f);
  }
  frozen.freezeRotation = true;
  Steps(10);
  const glm::vec3 right = free.GetTransform().Right();
  // The angle of the body's right axis from world x, in radians; it began at zero.
  EXPECT_GT(std::atan2(right.y, right.x), 0.1f);
  EXPECT_NEAR(right.z, 0.0f, 1e-6f);
  EXPECT_EQ(frozen.GetTransform().Right(), glm::vec3(1, 0, 0));
}

}  // namespace
