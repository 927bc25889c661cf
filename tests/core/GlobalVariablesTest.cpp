#include <gtest/gtest.h>

#include "GameTypes.h"
#include "core/GlobalVariables.h"
#include "platform/base/BuildSettings.h"
#include "platform/app/StoredSettings.h"
#include "platform/object/World.h"
#include "support/TestEngine.h"
#include "ui/SoundManager.h"

namespace {

class GlobalVariablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BindGameTypes();
    ASSERT_TRUE(harness.engine->LoadSceneNow("MainMenu"));
    harness.Frames(1);
  }
  platform::StoredSettings OnDisk() { return platform::StoredSettings(harness.engine->settings.File()); }

  test::TestEngine harness{platform::BuildSettings::kDefaultAssetRoot};
};

TEST_F(GlobalVariablesTest, ALaterScenesCopyIsDestroyedWithoutSavingItsDefaultsOverTheProgress) {
  GlobalVariables::Instance->bestScore = 42;
  GlobalVariables::Instance->totalGems = 9;
  ASSERT_TRUE(harness.engine->LoadSceneNow("Gameplay"));
  // Focus goes before the copy's first frame has ended.
  harness.engine->NotifyFocus(false);
  EXPECT_EQ(OnDisk().GetInt("ScoreBest"), 42);
  EXPECT_EQ(OnDisk().GetInt("TotalGems"), 9);
  harness.Frames(1);
  int copies = 0;
  for (const auto& root : harness.World().Roots()) copies += root->name == "GlobalVariables";
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(GlobalVariables::Instance->bestScore, 42);
}

TEST_F(GlobalVariablesTest, QuittingSavesTheProgressAndTheSoundChoice) {
  GlobalVariables::Instance->bestScore = 77;
  SoundManager::Instance->ToogleSoundState();
  harness.engine->NotifyQuit();
  EXPECT_EQ(OnDisk().GetInt("ScoreBest"), 77);
  EXPECT_EQ(OnDisk().GetInt("SoundEnabled", -1), 0);
}

}  // namespace
