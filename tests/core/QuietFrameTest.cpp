// A frame in which nothing enters or leaves the world asks the heap for nothing: the run on plain ground,
// jumping now and then, with no enemies, from the player's landing through the first minute and beyond
// (the first meteor's warning, the first touch of each pair of tags), since every list and text has its
// room from the start.

#include <gtest/gtest.h>

#include "AllocationCount.h"
#include "core/CollisionMessageHandler.h"
#include "platform/input/Input.h"
#include "support/GameplayScene.h"

namespace {

class QuietFrameTest : public test::GameplayScene {};

TEST_F(QuietFrameTest, AFrameThatCopiesAndDestroysNothingAllocatesNothingFromTheLanding) {
  StartRun();
  game->isGod = true;
  game->isGodTimeMax = 1e30f;
  spawner->maximumEnemies = 0;
  const platform::World& world = harness.World();
  int quietFrames = 0;
  std::size_t quietAllocations = 0;
  for (int frame = 1; frame <= 3660; ++frame) {
    if (frame % 60 == 0) harness.engine->input.QueueKeyDown(platform::Key::Space);
    const platform::WorldWork before = world.Work();
    const std::size_t allocationsBefore = AllocationCount();
    harness.Frames(1);
    const platform::WorldWork after = world.Work();
    if (after.objectsEntered != before.objectsEntered || after.objectsDestroyed != before.objectsDestroyed) continue;
    ++quietFrames;
    quietAllocations += AllocationCount() - allocationsBefore;
  }
  EXPECT_GT(quietFrames, 3000);
  EXPECT_EQ(quietAllocations, 0u);
  EXPECT_TRUE(game->playerState == PlayerState::Running || game->playerState == PlayerState::Areal);
}

// An enemy's touch goes to the spawner and to the enemy itself as a text and a record; once its pair of
// tags has met, neither the text nor what the receivers take copies anything to the heap.
TEST_F(QuietFrameTest, AContactReportAllocatesNothingOnceItsPairOfTagsHasMet) {
  platform::SceneObject& flyer = AddFlyer("Wisp", {0, 30, 0}, 2);
  flyer.SetActive(true);
  platform::SceneObject& scenery = Thing("Decoration");  // nothing reacts to it; "Enemy#Decoration" is long
  auto& handler = flyer.RequireComponent<CollisionMessageHandler>();
  handler.Report(scenery);
  const std::size_t before = AllocationCount();
  handler.Report(scenery);
  EXPECT_EQ(AllocationCount() - before, 0u);
}

}  // namespace
