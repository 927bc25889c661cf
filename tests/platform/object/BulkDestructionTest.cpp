// Destroying many objects at once costs work in proportion to their number: each child list is
// compacted once, and a body that goes with its object leaves no static colliders made behind it.

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "platform/PlatformTypes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "support/TestEngine.h"

namespace {

using platform::SceneObject;

class BulkDestructionTest : public ::testing::TestWithParam<size_t> {
 protected:
  BulkDestructionTest() { platform::BindPlatformTypes(); }

  // A box with a body, as enemies and bullets are, apart from the others.
  SceneObject& Body(SceneObject* parent) {
    SceneObject& object = harness.World().CreateObject("Body", parent);
    object.GetTransform().SetLocalPosition({2.0f * static_cast<float>(++made_), 0.0f, 0.0f});
    object.AddComponent<platform::RigidBody>().useGravity = false;
    object.AddComponent<platform::BoxCollider>();
    return object;
  }
  size_t Visited() const { return harness.engine->world.Work().siblingsVisited; }
  size_t BodiesCreated() const { return harness.engine->physics.BodiesCreated(); }

  test::TestEngine harness;
  int made_ = 0;
};

TEST_P(BulkDestructionTest, DestroyingChildrenInOneFrameIsLinear) {
  const size_t count = GetParam();
  SceneObject& parent = harness.World().CreateObject("Crowd");
  std::vector<SceneObject*> bodies;
  for (size_t i = 0; i < count; ++i) bodies.push_back(&Body(&parent));
  SceneObject& keeper = harness.World().CreateObject("Keeper", &parent);
  harness.Frames(1);

  const size_t visitedBefore = Visited(), bodiesBefore = BodiesCreated();
  for (SceneObject* body : bodies) platform::Destroy(*body);  // front to back, the costly order for a list
  harness.Frames(1);

  EXPECT_LE(Visited() - visitedBefore, count + 1);
  EXPECT_EQ(BodiesCreated() - bodiesBefore, 0u);
  ASSERT_EQ(parent.ChildCount(), 1u);
  EXPECT_EQ(&parent.Child(0), &keeper);
  EXPECT_EQ(harness.engine->physics.Simulation().GetBodyCount(), 0);

  // The parent's list is compacted again in a later frame: what it learnt in the first round is spent.
  platform::Destroy(keeper);
  harness.Frames(1);
  EXPECT_EQ(parent.ChildCount(), 0u);
}

TEST_P(BulkDestructionTest, UnloadingAndDeactivatingAreLinearAndMakeNoBodies) {
  const size_t count = GetParam();
  std::vector<SceneObject*> roots;
  for (size_t i = 0; i < count; ++i) roots.push_back(&Body(nullptr));
  harness.Frames(1);

  size_t bodiesBefore = BodiesCreated();
  for (SceneObject* root : roots) root->SetActive(false);
  EXPECT_EQ(BodiesCreated() - bodiesBefore, 0u);
  EXPECT_EQ(harness.engine->physics.Simulation().GetBodyCount(), 0);
  for (SceneObject* root : roots) root->SetActive(true);
  harness.Frames(1);

  const size_t visitedBefore = Visited();
  bodiesBefore = BodiesCreated();
  harness.World().DestroySceneObjects();
  EXPECT_LE(Visited() - visitedBefore, count);
  EXPECT_EQ(BodiesCreated() - bodiesBefore, 0u);
  EXPECT_TRUE(harness.World().Roots().empty());
}

INSTANTIATE_TEST_SUITE_P(Counts, BulkDestructionTest, ::testing::Values(size_t{1}, size_t{10}, size_t{1000}),
                         [](const ::testing::TestParamInfo<size_t>& count) {
                           return "Of" + std::to_string(count.param);
                         });

}  // namespace
