#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/app/RunRecorder.h"
#include "platform/object/Scenes.h"
#include "../script/ScriptFixture.h"

namespace script_test {
namespace {

constexpr std::string_view kHeader =
    "# A run of Emberline as it was played, from its scene's load to the run's end.\n"
    "#   emberline --headless --script FILE   plays it again and checks that it ends the same\n"
    "#   emberline --replay FILE              shows it in a window\n";

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// What follows the start state (the `resume` line and what comes before it).
std::string AfterStartState(const std::string& script) {
  const size_t resume = script.find("\nresume ");
  return resume == std::string::npos ? script : script.substr(script.find('\n', resume + 1) + 1);
}

class RunRecorderTest : public ScriptFixture {
 protected:
  // Recording starts, and the scene loads as a session's first does.
  void Start(platform::ReplayFiles files = {}) {
    engine_.recorder.Start(std::move(files));
    engine_.LoadSceneNow("Probe");
  }
  std::string Kept() const { return engine_.recorder.Script().substr(kHeader.size()); }
  std::string Recorded() const { return AfterStartState(Kept()); }
};

// What the frames read comes before the frame that reads it, as a script feeds it; frames alike fold.
TEST_F(RunRecorderTest, EachFramesInputComesBeforeItAndFramesAlikeFold) {
  Start();
  Run("frames 3\n"
      "key Space\nkey Left down\npointer #2 down 10.5 20\nframes 1\n"
      "pointer #2 cancel 11 20\nstick 0.5 -0.25\nscreen 1280x720\nframes 2\n"
      "focus lost\ndelta 0.05\nframes 1\n"
      "key Left up\nframes 1\n");
  EXPECT_EQ(Recorded(),
            "delta 0.016666666666666666\nframes 3\n"
            "key Space\nkey Left down\npointer #2 down 10.5 20\nframes 1\n"
            "screen 1280x720\nstick 0.5 -0.25\npointer #2 cancel 11 20\nframes 2\n"
            "focus lost\n"
            "delta 0.025\nframes 2\n"  // a long frame is played as two steps
            "key Left up\nframes 2\n");
}

// The replay's start finds the store as the load did: every kind of value reads back as the same kind.
TEST_F(RunRecorderTest, TheStartStateCarriesEveryStoredSettingAsItsOwnKind) {
  engine_.settings.SetInt("Gems", 4);
  engine_.settings.SetFloat("Volume", 1.0f);
  engine_.settings.SetString("Name", "say \"hi\" \\o/");
  Start();
  const std::string recorded = Kept();
  EXPECT_EQ(recorded.substr(0, recorded.find("resume")),
            "setting clear\n"
            "setting set \"Gems\" 4\n"
            "setting set \"Name\" \"say \\\"hi\\\" \\\\o/\"\n"
            "setting set \"Volume\" 1.0\n");
  engine_.settings.DeleteAll();
  Run(recorded.substr(0, recorded.find("resume")));
  EXPECT_EQ(summary_.failed, 0);
  EXPECT_EQ(engine_.settings.GetInt("Gems"), 4);
  EXPECT_EQ(engine_.settings.GetString("Name"), "say \"hi\" \\o/");
  EXPECT_EQ(engine_.settings.GetFloat("Volume"), 1.0f);
}

// At a run's end the session is written with the run's start marked and checks of what the game named;
// the best-run file only for a new best.
TEST_F(RunRecorderTest, ARunsEndWritesTheLastReplayAndANewBestTheBestOne) {
  const std::filesystem::path last = folder_ / "replays/last.scn", best = folder_ / "replays/best.scn";
  Start({last, best});
  ScriptProbe& runner = AddProbe("Runner");
  Run("frames 2\n");
  platform::RunRecorder::RunStarted();
  Run("frames 3\n");
  runner.count = 12;
  platform::RunRecorder::RunEnded(runner.GetObject(), {"ScriptProbe.count", "name", "ScriptProbe.nothing"}, false);
  EXPECT_FALSE(std::filesystem::exists(last)) << "written once the frame ends";
  Run("frames 1\n");
  ASSERT_EQ(log_.CountOf(platform::LogKind::Error), 1u);
  EXPECT_NE(log_.Lines().back().message.find("cannot check ScriptProbe.nothing of /Runner"), std::string::npos);
  ASSERT_TRUE(std::filesystem::exists(last));
  EXPECT_FALSE(std::filesystem::exists(best));
  EXPECT_EQ(AfterStartState(ReadAll(last)),
            "delta 0.016666666666666666\nframes 2\n"
            "watch from here\n"
            "frames 4\n"
            "# the end of the run as it was played\n"
            "expect /Runner ScriptProbe.count == 12\n"
            "expect /Runner name == \"Runner\"\n");

  runner.count = 30;
  platform::RunRecorder::RunEnded(runner.GetObject(), {"ScriptProbe.count"}, true);
  Run("frames 1\n");
  ASSERT_TRUE(std::filesystem::exists(best));
  EXPECT_EQ(ReadAll(best), ReadAll(last));
  EXPECT_NE(ReadAll(best).find("expect /Runner ScriptProbe.count == 30\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "replays/last.scn.tmp"));
}

// The keys one frame read, as the recorder writes them: a press is one key going down and up again,
// never two keys.
TEST_F(RunRecorderTest, AFramesKeysAreRecordedAsTheyWent) {
  const struct {
    const char* what;
    const char* played;
    const char* recorded;  // after the launch, without the frames' delta
  } rows[] = {
      {"a press", "key Space\nframes 1\n", "key Space\nframes 1\n"},
      {"one key down and another up", "key Left down\nframes 1\nkey Right down\nkey Left up\nframes 1\n",
       "key Left down\nframes 1\nkey Right down\nkey Left up\nframes 1\n"},
      {"one key up and another down", "key Left down\nframes 1\nkey Left up\nkey Right down\nframes 1\n",
       "key Left down\nframes 1\nkey Left up\nkey Right down\nframes 1\n"},
      {"two presses", "key Space\nkey Return\nframes 1\n", "key Space\nkey Return\nframes 1\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Start();
    Run(row.played);
    std::string rest = Recorded();
    const size_t delta = rest.find("delta ");
    ASSERT_NE(delta, std::string::npos);
    rest.erase(delta, rest.find('\n', delta) + 1 - delta);
    EXPECT_EQ(rest, row.recorded);
  }
}

// The `resume` line of a replay.
std::string ResumeLine(const std::string& script) {
  const size_t resume = script.find("\nresume ") + 1;
  return script.substr(resume, script.find('\n', resume) - resume);
}

// Each load starts the kept text afresh from the state it finds: after five runs, each from its own load
// (made between frames, as a session's first, or asked for in a frame at an entry, as the game's restart
// asks), the recorder holds and writes what it did after the first.
TEST_F(RunRecorderTest, TheKeptTextIsOneRunsHoweverManyRunsWentBefore) {
  for (const bool restarted : {false, true}) {
    SCOPED_TRACE(restarted ? "later runs begun with a restart" : "every run begun at a load");
    const std::filesystem::path last = folder_ / (restarted ? "again" : "loads") / "last.scn";
    engine_.recorder.Start({last, {}});
    std::vector<std::string> kept, written;
    for (int run = 1; run <= 5; ++run) {
      if (restarted && run > 1) {
        platform::Scenes::Load("Probe", "again");
        Run("frames 1\n");
      } else {
        engine_.LoadSceneNow("Probe");
      }
      ScriptProbe& runner = AddProbe("Runner");
      Run("frames 30\nkey Return\nframes 2\n");
      platform::RunRecorder::RunStarted();
      Run("key Space\nframes 200\nkey Space\nframes 100\n");
      platform::RunRecorder::RunEnded(runner.GetObject(), {"ScriptProbe.count"}, false);
      kept.push_back(engine_.recorder.Script());
      Run("frames 1\n");
      written.push_back(ReadAll(last));
    }
    EXPECT_EQ(AfterStartState(kept[4]), AfterStartState(kept[0]));
    EXPECT_EQ(AfterStartState(written[4]), AfterStartState(written[0]));
    // The start state differs only in where the clock and the random generator stood, and in the entry.
    EXPECT_NEAR(static_cast<double>(kept[4].size()), static_cast<double>(kept[0].size()), 64.0);
    EXPECT_NEAR(static_cast<double>(written[4].size()), static_cast<double>(written[0].size()), 64.0);
    const std::string resume = ResumeLine(written[4]);
    if (restarted)
      EXPECT_TRUE(resume.starts_with("resume \"Probe\" 1920x1080 ") && resume.ends_with(" \"again\"")) << resume;
    else
      EXPECT_TRUE(resume.starts_with("resume \"Probe\" 1920x1080 1332 ")) << resume;
  }
}

TEST_F(RunRecorderTest, NothingIsKeptUntilStarted) {
  engine_.LoadSceneNow("Probe");
  ScriptProbe& runner = AddProbe("Runner");
  platform::RunRecorder::RunStarted();
  Run("key Space\nframes 2\n");
  platform::RunRecorder::RunEnded(runner.GetObject(), {"name"}, true);
  Run("frames 1\n");
  EXPECT_FALSE(engine_.recorder.Recording());
  EXPECT_EQ(engine_.recorder.Script(), "");
}

}  // namespace
}  // namespace script_test
