/*
 * Drives the debug overlay of the real gameplay scene: its frame rate, its counters of log lines
 * and its panel. Frame lengths, log calls and key presses go in, and the tests read the tool's
 * texts, colours and fields. The fixture only loads the scene and runs no frame, so a test can
 * still set an option before the first one.
 */
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "platform/base/BuildSettings.h"
#include "platform/base/Log.h"
#include "support/TestEngine.h"
#include "ui/DebugTool.h"

namespace {

class DebugToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BindGameTypes();
    ASSERT_TRUE(harness.engine->LoadSceneNow("Gameplay"));
  }
  DebugTool& Tool() { return platform::Find("DebugTool")->RequireComponent<DebugTool>(); }

  test::TestEngine harness{platform::BuildSettings::kDefaultAssetRoot};
};

TEST_F(DebugToolTest, TheRateIsTheMeanOverTheIntervalColouredByHealth) {
  // The cases run on one tool, so each must last long enough for a mean without any frame of the
  // rate before it. The cast drops a part frame: at 1/8 s, 1.2 s would be 9.6 frames, and 9 are
  // run.
  struct Case {
    double delta;
    const char* text;
    platform::Color color;
  };
  const Case cases[] = {{1.0 / 60, "60.00 FPS", {0, 1, 0, 1}},
                        {1.0 / 20, "20.00 FPS", {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}},
                        {1.0 / 8, "8.00 FPS", {1, 0, 0, 1}}};
  for (const Case& c : cases) {
    harness.Frames(static_cast<int>(1.2 / c.delta), c.delta);  // a whole interval at this rate
    EXPECT_EQ(Tool().fpsText->text, c.text);
    EXPECT_EQ(Tool().fpsText->color, c.color) << c.text;
  }
}

// The version comes from the build, so a report with a picture of the overlay names what was played.
TEST_F(DebugToolTest, TheAboutLineNamesTheGameAndTheBuildsVersion) {
  harness.Frames(1);
  EXPECT_EQ(Tool().aboutText->text, std::string("Emberline ") + platform::BuildSettings::kVersion);
}

TEST_F(DebugToolTest, AFrameWithoutTimeAddsNothingToTheMean) {
  harness.Frames(1);
  // Kept from before the idle frames, which are made in two ways: with a length of zero, and with
  // a normal length under a time scale of zero.
  const float accum = Tool().accum;
  const int frames = Tool().frames;
  harness.Frames(3, 0.0);
  platform::Clock::SetTimeScale(0);
  harness.Frames(3);
  EXPECT_EQ(Tool().accum, accum);
  EXPECT_EQ(Tool().frames, frames);
}

TEST_F(DebugToolTest, OnlyWarningsAndExceptionsCountButEveryLogLineRewritesBothCounters) {
  harness.Frames(1);
  DebugTool& tool = Tool();
  tool.ShowDetailsOfLastEvent(1);  // before any warning: an empty text, shown
  EXPECT_EQ(tool.stackTraceText->text, "");
  EXPECT_TRUE(tool.stackTraceText->GetObject().ActiveSelf());
  tool.CloseStackTrace();
  EXPECT_FALSE(tool.stackTraceText->GetObject().ActiveSelf());

  // Neither counter has counted yet, so only a rewrite can turn these texts into "0". The error,
  // the assert and the message cause that without being counted themselves.
  tool.textWarnings->text = tool.textExceptions->text = "stale";
  platform::Log::Error("an error");
  platform::Log::Assert("an assert");
  platform::Log::Info("a message");
  EXPECT_EQ(tool.textWarnings->text, "0");
  EXPECT_EQ(tool.textExceptions->text, "0");
  platform::Log::Write(platform::LogKind::Warning, "low on gems", "at the shop");
  platform::Log::Exception("MissingReference", "in Gun.OnFrame on /Player");
  EXPECT_EQ(tool.numWarninigs, 1);
  EXPECT_EQ(tool.numExceptions, 1);
  EXPECT_EQ(tool.textWarnings->text, "1");
  EXPECT_EQ(tool.textExceptions->text, "1");

  // The argument picks the kind, 0 for the last exception and 1 for the last warning; what is
  // shown is the detail logged with it, not the message.
  tool.ShowDetailsOfLastEvent(0);
  EXPECT_EQ(tool.stackTraceText->text, "in Gun.OnFrame on /Player");
  tool.CloseStackTrace();
  tool.ShowDetailsOfLastEvent(2);  // an unknown kind: shown with its old text
  EXPECT_EQ(tool.stackTraceText->text, "in Gun.OnFrame on /Player");
  EXPECT_TRUE(tool.stackTraceText->GetObject().ActiveSelf());
  tool.ShowDetailsOfLastEvent(1);
  EXPECT_EQ(tool.stackTraceText->text, "at the shop");
}

TEST_F(DebugToolTest, ThePanelShowsWithTheDebugOptionAndF3TogglesIt) {
  harness.engine->app.SetDebugMode(true);
  harness.Frames(1);
  EXPECT_TRUE(Tool().panel->ActiveSelf());
  harness.engine->input.QueueKeyDown(platform::Key::F3);
  harness.Frames(1);
  EXPECT_FALSE(Tool().panel->ActiveSelf());
  // The panel is a child of the tool's object, so hiding it leaves the tool itself live.
  EXPECT_TRUE(Tool().IsLive());  // counting goes on while hidden
}

TEST(DebugToolHidden, WithoutTheDebugOptionThePanelStartsHidden) {
  BindGameTypes();
  test::TestEngine harness{platform::BuildSettings::kDefaultAssetRoot};
  ASSERT_TRUE(harness.engine->LoadSceneNow("Gameplay"));
  harness.Frames(1);
  EXPECT_FALSE(platform::Find("DebugTool/Panel")->ActiveSelf());
  // The key is queued first and acts in the frame that follows.
  harness.engine->input.QueueKeyDown(platform::Key::F3);
  harness.Frames(1);
  EXPECT_TRUE(platform::Find("DebugTool/Panel")->ActiveSelf());
}

}  // namespace
