#pragma once
// A test on the real gameplay scene: loaded, started, with its game controller at hand. `StartRun`
// begins a run on plain ground (no gaps to fall into) and lets the player settle on it.

#include <gtest/gtest.h>

#include "GameTypes.h"
#include "core/GameController.h"
#include "platform/base/BuildSettings.h"
#include "support/TestEngine.h"
#include "world/GroundController.h"

namespace test {

class GameplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BindGameTypes();
    ASSERT_TRUE(harness.engine->LoadSceneNow("Gameplay"));
    harness.Frames(1);
    game = platform::Find("GameController")->GetComponent<GameController>();
  }

  void StartRun(int settleFrames = 30) {
    game->ground->segmentSpawnLimit = 1;
    game->PlayerStart();
    harness.Frames(settleFrames);
  }

  TestEngine harness{platform::BuildSettings::kDefaultAssetRoot};
  GameController* game = nullptr;
};

}  // namespace test
