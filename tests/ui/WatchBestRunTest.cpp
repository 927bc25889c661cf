/*
 * Checks the main menu's button for the kept best run: inactive without a replay file, active with
 * one, and handing that file's path to the app when clicked.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "GameTypes.h"
#include "platform/base/BuildSettings.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "support/TestEngine.h"

namespace {

class WatchBestRunTest : public ::testing::Test {
 protected:
  void SetUp() override { BindGameTypes(); }
  platform::SceneObject& Button() { return *platform::Find("Canvas/MainPanel/WatchBest"); }
  std::filesystem::path Best() const { return harness.assets.Root() / "replays/best.scn"; }

  test::TestEngine harness{platform::BuildSettings::kDefaultAssetRoot};
};

// Shown only once a best run is kept beside the save; pressed, it asks the window for that replay.
TEST_F(WatchBestRunTest, ShownWhenABestReplayIsKeptAndPressedItAsksForIt) {
  ASSERT_TRUE(harness.engine->LoadSceneNow("MainMenu"));
  harness.Frames(2);
  EXPECT_FALSE(Button().ActiveSelf());

  // An ofstream creates no folders, so the directory has to come first. The scene is then loaded
  // again so that the menu starts with the file in place.
  std::filesystem::create_directories(Best().parent_path());
  std::ofstream(Best()) << "launch 1 1920x1080 \"Intro\"\n";
  ASSERT_TRUE(harness.engine->LoadSceneNow("MainMenu"));
  harness.Frames(2);
  ASSERT_TRUE(Button().ActiveSelf());
  EXPECT_EQ(Button().Child(0).RequireComponent<platform::Text>().text, "WATCH BEST RUN");
  Button().RequireComponent<platform::Button>().Click();
  // Taking the request also clears it, so a second take gives an empty path.
  EXPECT_EQ(harness.engine->app.TakeReplayRequest(), Best());
  EXPECT_TRUE(harness.engine->app.TakeReplayRequest().empty()) << "asked for once";
}

}  // namespace
