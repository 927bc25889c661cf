/*
 * Drops unit boxes onto static box colliders and judges the outcome by two things: where the body
 * ends up and what the shared touch log holds. The fixture's helpers build the scene, Steps
 * advances it by 0.02 s per frame, and a body near restingY was held up while one far below fell
 * past. The cases cover triggers, ground that moves under a body, colliders switched off and on,
 * and shape changes after the first step. The last two tests run no steps and compare Bounds()
 * with worked numbers and with the pose matrix.
 */
#include <gmock/gmock.h>

#include <functional>

#include "PhysicsTest.h"

namespace {

using ::testing::UnorderedElementsAre;
using platform::BoxCollider;
using test::Touches;

class ColliderTest : public test::PhysicsTest {};

TEST_F(ColliderTest, ATriggerReportsWhatEntersItToBothSidesAndStopsNothing) {
  Ground("Zone", {0, 0, 0}, {4, 1, 1}).isTrigger = true;
  platform::RigidBody& body = Body("Body", {0, 3, 0});
  // 100 steps of 0.02 s give 2 s of falling, enough to pass from y 3 through the zone and below
  // -3.
  Steps(100);
  EXPECT_THAT(Touches(), UnorderedElementsAre("Body.OnTriggerEntered Zone", "Zone.OnTriggerEntered Body"));
  EXPECT_LT(PositionOf(body).y, -3.0f);
}

TEST_F(ColliderTest, ABodyRestingOnGroundMovedEveryFrameStaysOnItAndFallsOnceItIsGone) {
  platform::SceneObject& track = harness.World().CreateObject("Track");
  Ground("Segment", {0, 0, 0}, {10, 1, 1}, &track);
  platform::RigidBody& body = Body("Body", {0, 1.2f, 0});
  Steps(50);
  // 60 moves of 0.05 slide the segment 3 units, from x -5..5 to -8..2, so the body at x 0 stays
  // above it throughout.
  for (int frame = 0; frame < 60; ++frame) {
    track.GetTransform().Translate({-0.05f, 0, 0});
    Steps(1);
  }
  EXPECT_NEAR(PositionOf(body).y, restingY, restTolerance);
  EXPECT_NEAR(PositionOf(body).x, 0.0f, 1e-3f) << "static ground does not carry what rests on it";
  // Both objects carry a ContactLog, so a single touch writes two lines.
  EXPECT_EQ(Touches().size(), 2u) << "one touch, however far the ground slid";

  track.GetTransform().Translate({-20, 0, 0});
  Steps(50);
  EXPECT_LT(PositionOf(body).y, 0.0f);

  // The segment's centre is now at -3 - 20 = -23. Landing there shows that the ground arrived at
  // its new place and did not merely vanish from the old one.
  platform::RigidBody& next = Body("Next", {-23, 3, 0});
  Steps(100);
  EXPECT_NEAR(PositionOf(next).y, restingY, restTolerance);
}

struct Switch {
  const char* name;
  std::function<void(BoxCollider&)> off;
  std::function<void(BoxCollider&)> on;
};

class DisabledColliderTest : public test::PhysicsTest, public ::testing::WithParamInterface<Switch> {};

TEST_P(DisabledColliderTest, TakesPartInNothingUntilEnabledAgain) {
  BoxCollider& ground = Ground("Ground", {0, 0, 0});
  platform::RigidBody& body = Body("Body", {0, 3, 0});
  GetParam().off(ground);
  Steps(100);
  EXPECT_LT(PositionOf(body).y, -3.0f);
  EXPECT_TRUE(Touches().empty());

  GetParam().on(ground);
  // The body has been falling for 2 s, so both its place and its speed are reset; otherwise it
  // would start below the ground and still be moving down.
  body.GetTransform().SetPosition({0, 3, 0});
  body.velocity = glm::vec3(0.0f);
  Steps(100);
  EXPECT_NEAR(PositionOf(body).y, restingY, restTolerance);
  EXPECT_EQ(Touches().size(), 2u);
}

// The same state is reached by the setter, by a plain write to the field, which calls nothing, and
// through the owning object.
INSTANTIATE_TEST_SUITE_P(
    Collider, DisabledColliderTest,
    ::testing::Values(
        Switch{"SetEnabled", [](auto& c) { c.SetEnabled(false); }, [](auto& c) { c.SetEnabled(true); }},
        Switch{"EnabledWritten", [](auto& c) { c.enabled = false; }, [](auto& c) { c.enabled = true; }},
        Switch{"ObjectInactive", [](auto& c) { c.GetObject().SetActive(false); },
               [](auto& c) { c.GetObject().SetActive(true); }}),
    test::CaseName());

struct Change {
  const char* name;
  std::function<void(platform::SceneObject& track, BoxCollider& segment)> apply;
};

class StaticChangeTest : public test::PhysicsTest, public ::testing::WithParamInterface<Change> {};

TEST_P(StaticChangeTest, TakesEffectAtTheNextStep) {
  platform::SceneObject& track = harness.World().CreateObject("Track");
  BoxCollider& segment = Ground("Segment", {0, 0, 0}, {1, 1, 1}, &track);
  platform::RigidBody& body = Body("Body", {4, 3, 0});
  // One step runs with the original shape first, so the change has to reach a collider that has
  // already been through a step.
  Steps(1);
  GetParam().apply(track, segment);
  Steps(100);
  EXPECT_NEAR(PositionOf(body).y, restingY, restTolerance);
  EXPECT_EQ(Touches().size(), 2u);
}

// The segment starts at x -0.5..0.5 and the body covers 3.5..4.5, so without the change it would
// fall past. Moving or offsetting by 4 gives 3.5..4.5; widening or scaling to 10 gives -5..5.
INSTANTIATE_TEST_SUITE_P(
    Collider, StaticChangeTest,
    ::testing::Values(
        Change{"MovedByItsParent", [](auto& track, auto&) { track.GetTransform().SetPosition({4, 0, 0}); }},
        Change{"Widened", [](auto&, auto& segment) { segment.size = {10, 1, 1}; }},
        Change{"Offset", [](auto&, auto& segment) { segment.center = {4, 0, 0}; }},
        Change{"Scaled", [](auto&, auto& segment) { segment.GetTransform().SetLocalScale({10, 1, 1}); }}),
    test::CaseName());

TEST_F(ColliderTest, BoundsAreTheWorldBoxOfAScaledTurnedOffsetBox) {
  BoxCollider& box = Ground("Box", {1, 2, 3}, {1, 2, 0.5f});
  box.center = {0.5f, 0, 1};
  box.GetTransform().SetLocalScale({2, 3, 4});
  box.GetTransform().SetLocalEulerAngles({0, 0, 90});
  const platform::Bounds bounds = box.Bounds();
  // Scaled, the offset is (1, 0, 4) and the half size (1, 3, 1); turned a quarter about z, x becomes y.
  const auto near = [](glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-5f)));
  };
  // The quarter turn takes the offset (1, 0, 4) to (0, 1, 4), and adding the position (1, 2, 3)
  // gives (1, 3, 7). It also swaps the half sizes in x and y, from (1, 3, 1) to (3, 1, 1).
  EXPECT_TRUE(near(bounds.center, {1, 3, 7}));
  EXPECT_TRUE(near(bounds.extents, {3, 1, 1}));
  EXPECT_TRUE(near(bounds.min, {-2, 2, 6}));
  EXPECT_TRUE(near(bounds.max, {4, 4, 8}));
}

// The part of the bounds the turn gives is kept; after each change they must be, to the bit, what the
// whole pose matrix gives.
TEST_F(ColliderTest, KeptBoundsAgreeBitForBitWithTheWholePoseAfterEveryChange) {
  BoxCollider& box = Ground("Box", {1.3f, 2.1f, 0.7f}, {1.7f, 0.9f, 0.5f});
  box.center = {0.31f, -0.27f, 0.4f};
  box.GetTransform().SetLocalEulerAngles({0, 0, 17});
  const auto expectWhole = [&](const char* after) {
    const glm::mat4& toWorld = box.GetTransform().LocalToWorld();
    const platform::Bounds bounds = box.Bounds();
    EXPECT_EQ(bounds.center, glm::vec3(toWorld * glm::vec4(box.center, 1.0f))) << after;
    // A turned box reaches along world x by the sum of its half sizes, each weighted by the
    // absolute x part of its axis; glm indexes the column first, so those parts are
    // toWorld[0..2][0].
    EXPECT_NEAR(bounds.extents.x, std::abs(toWorld[0][0]) * box.size.x * 0.5f + std::abs(toWorld[1][0]) * box.size.y * 0.5f +
                                      std::abs(toWorld[2][0]) * box.size.z * 0.5f,
                1e-6f)
        << after;
  };
  expectWhole("the first look");
  // Only the position changes here, by steps that binary floats cannot hold exactly, so any
  // difference in the order of the sums could show up in the exact comparison of centres.
  for (int frame = 0; frame < 300; ++frame) {
    box.GetTransform().SetLocalPosition(box.GetTransform().LocalPosition() - glm::vec3(0.1f, 0.013f, 0.0371f));
    expectWhole("a scroll");
  }
  box.center = {-1.1f, 0.2f, 0};
  expectWhole("a new centre");
  box.size = {3, 0.25f, 1};
  expectWhole("a new size");
  box.GetTransform().SetLocalScale({1.5f, 2, 1});
  expectWhole("a new scale");
}

}  // namespace
