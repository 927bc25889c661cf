#include <gtest/gtest.h>

#include <algorithm>

#include "GameTypes.h"
#include "core/GlobalVariables.h"
#include "platform/base/BuildSettings.h"
#include "platform/storage/StoredSettings.h"
#include "platform/object/World.h"
#include "platform/app/Engine.h"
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

// Only the first scene's GlobalVariables lives on: what a later scene's copy is given must not be lost
// without a word.
TEST(ProcessWideProgressTest, AValueALaterSceneSetsIsIgnoredWithAWarningNamingSceneFieldAndKeptValue) {
  BindGameTypes();
  test::TestAssets scratch;
  scratch.Write("scenes/First.json", R"({"objects": [{"name": "Progress", "components": [
      {"type": "GlobalVariables", "maxShieldHits": 4}]}]})");
  scratch.Write("scenes/Later.json", R"({"objects": [{"name": "Progress", "components": [
      {"type": "GlobalVariables", "maxShieldHits": 4, "shieldHitsUpgradeCostPerHit": 9, "totalGems": 3}]}]})");
  platform::EngineOptions options;
  options.assets = scratch.Root();
  options.settingsFile = scratch.Root() / "settings.json";
  platform::Engine engine(options);
  test::LogCapture log;
  ASSERT_TRUE(engine.LoadSceneNow("First"));
  EXPECT_TRUE(log.lines.empty());

  ASSERT_TRUE(engine.LoadSceneNow("Later"));
  // Only the field whose value differs from its default is named; one equal to the default cannot be told
  // from a field left alone, and changes nothing.
  ASSERT_EQ(log.lines.size(), 2u) << ::testing::PrintToString(log.lines);
  EXPECT_EQ(log.lines[0],
            "warning: scene Later: GlobalVariables.maxShieldHits = 4 is ignored; only the first scene's "
            "GlobalVariables counts, which keeps 4");
  EXPECT_EQ(log.lines[1],
            "warning: scene Later: GlobalVariables.shieldHitsUpgradeCostPerHit = 9 is ignored; only the first "
            "scene's GlobalVariables counts, which keeps 3");
  EXPECT_EQ(GlobalVariables::Instance->shieldHitsUpgradeCostPerHit, 3);
  EXPECT_EQ(GlobalVariables::Instance->maxShieldHits, 4);
}

TEST_F(GlobalVariablesTest, TheGamesOwnScenesSetNothingALaterCopyWouldLose) {
  test::LogCapture log;
  ASSERT_TRUE(harness.engine->LoadSceneNow("Gameplay"));
  ASSERT_TRUE(harness.engine->LoadSceneNow("MainMenu"));
  EXPECT_FALSE(log.Contains("only the first scene's GlobalVariables counts"));
}

TEST_F(GlobalVariablesTest, QuittingSavesTheProgressAndTheSoundChoice) {
  GlobalVariables::Instance->bestScore = 77;
  SoundManager::Instance->ToogleSoundState();
  harness.engine->NotifyQuit();
  EXPECT_EQ(OnDisk().GetInt("ScoreBest"), 77);
  EXPECT_EQ(OnDisk().GetInt("SoundEnabled", -1), 0);
}

// That field of the progress a MainMenu start loads from a settings file holding `file`.
int LoadedField(const std::string& file, int GlobalVariables::*field) {
  test::TestAssets scratch;
  scratch.Write("settings.json", file);
  platform::EngineOptions options;
  options.assets = platform::BuildSettings::kDefaultAssetRoot;
  options.settingsFile = scratch.Root() / "settings.json";
  platform::Engine engine(options);
  EXPECT_TRUE(engine.LoadSceneNow("MainMenu"));
  return GlobalVariables::Instance.Get()->*field;
}

TEST(StoredProgressTest, ValuesNoPlayCanProduceFallBackWithAWarningNamingTheFileAndTheKey) {
  constexpr int kMost = 2147483647;
  const struct {
    const char* file;
    int GlobalVariables::*field;
    int expected;
    const char* warning;  // null: none
  } cases[] = {
      {R"({"ScoreBest": -5})", &GlobalVariables::bestScore, 0, "key 'ScoreBest' is -5"},
      {R"({"TotalGems": -1})", &GlobalVariables::totalGems, 3, "key 'TotalGems' is -1"},
      {R"({"ShieldHits": -3})", &GlobalVariables::shieldHits, 1, "key 'ShieldHits' is -3"},
      {R"({"ShotgunDuration": -1})", &GlobalVariables::shotganDuration, 5, "key 'ShotgunDuration' is -1"},
      // Levels the shop could not price (price factor × (level + 1) beyond an int).
      {R"({"ShieldHits": 2147483647})", &GlobalVariables::shieldHits, 1, "settings.json': key 'ShieldHits'"},
      {R"({"ShotgunDuration": 2147483647})", &GlobalVariables::shotganDuration, 5, "key 'ShotgunDuration'"},
      // Above the shop's cap, but priced: it stays in force.
      {R"({"ShieldHits": 7})", &GlobalVariables::shieldHits, 7, nullptr},
      {R"({"ScoreBest": 2147483647})", &GlobalVariables::bestScore, kMost, nullptr},
      // Of the wrong type: the default, and the other keys still load.
      {R"({"TotalGems": "many", "ScoreBest": 12})", &GlobalVariables::totalGems, 3, "key 'TotalGems' is not a whole number"},
      {R"({"TotalGems": "many", "ScoreBest": 12})", &GlobalVariables::bestScore, 12, "key 'TotalGems'"},
      {R"({"ScoreBest": 2.5})", &GlobalVariables::bestScore, 0, "key 'ScoreBest' is not a whole number"},
      // Out of what the store holds: that key alone falls back; every gem stays.
      {R"({"ScoreBest": 1e300, "TotalGems": 40})", &GlobalVariables::totalGems, 40, "key 'ScoreBest'"},
      {R"({"ScoreBest": 1e300, "TotalGems": 40})", &GlobalVariables::bestScore, 0, "key 'ScoreBest'"},
  };
  BindGameTypes();
  for (const auto& [file, field, expected, warning] : cases) {
    SCOPED_TRACE(file);
    test::LogCapture log;
    EXPECT_EQ(LoadedField(file, field), expected);
    const auto warned = std::find_if(log.lines.begin(), log.lines.end(), [](const std::string& line) {
      return line.starts_with("warning: ");
    });
    if (warning) {
      ASSERT_NE(warned, log.lines.end()) << warning;
      EXPECT_NE(warned->find(warning), std::string::npos) << *warned;
    } else {
      EXPECT_EQ(warned, log.lines.end()) << *warned;
    }
  }
}

}  // namespace
