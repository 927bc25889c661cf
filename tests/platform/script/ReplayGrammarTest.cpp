/*
 * Checks which script texts count as a replay and which script lines spoil a recording.
 * ReplayProblem takes a whole text and a file name and returns an empty string for a valid replay,
 * or else a message with the place and the reason. The second test goes line by line instead: a
 * line is read, checked against the commands and then judged by KeepsTheSessionReplayable.
 */
#include "platform/script/ReplayGrammar.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

const std::string kStart = "setting clear\nsetting set \"TotalGems\" 3\nlaunch 1 1920x1080 \"MainMenu\"\n";
const std::string kResume = "resume \"Gameplay\" 1920x1080 832 13.8 13.9 0.0066 1 3 4120\n";

TEST(ReplayGrammarTest, OnlyTheLinesOfARecordedRunInTheirOrderAreAReplay) {
  const struct {
    const char* what;
    std::string text;
    std::string problem;  // empty: a replay
  } rows[] = {
      {"a recorded run", "# header\n" + kStart +
       "delta 0.0166\nframes 3\nkey Space\nkey Left down\npointer #2 down 10 20\nstick 0.5 -0.25\n"
       "screen 1280x720\nfocus lost\npause on\nload Gameplay\nwatch from here\nframes 9\n"
       "expect /GameController GameController.score == 12\nexpect frame == 12\nexpect scene == Gameplay\n",
       ""},
      {"a run from its scene's load", "setting clear\n" + kResume + "frames 2\nwatch from here\nframes 9\n", ""},
      {"a run begun with AGAIN, its load's entry last",
       "setting clear\nresume \"Gameplay\" 1920x1080 832 13.8 13.9 0.0066 1 3 4120 \"again\"\nframes 2\n", ""},
      {"a launch after the resume", kResume + "frames 1\nlaunch 2 1920x1080 \"Intro\"\n",
       "r.scn:3: a replay launches once"},
      {"a byte order mark first", "\xEF\xBB\xBF" + kStart + "frames 1\n", ""},
      {"a byte order mark counts no line", "\xEF\xBB\xBF" + kStart + "screenshot x.png\nframes 1\n",
       "r.scn:4: \"screenshot\" is not a line of a replay (a replay is data: see \"Replays\" in --help-script)"},
      {"an operation", kStart + "call Player Player.Jump\nframes 1\n", "r.scn:4: \"call\" is not a line of a replay"},
      {"a field", kStart + "set Player position (0, 0, 0)\n", "r.scn:4: \"set\" is not a line of a replay"},
      {"an end check calling", kStart + "frames 1\nexpect Player call Player.Jump == null\n",
       "r.scn:5: an end check of a replay reads a property and calls nothing"},
      {"a setting after the launch", kStart + "frames 1\nsetting set \"A\" 1\n",
       "r.scn:5: the stored settings a replay starts from come before its launch"},
      {"a second launch", kStart + "frames 1\nlaunch 2 1920x1080 \"Intro\"\n", "r.scn:5: a replay launches once"},
      {"frames before the launch", "frames 1\n" + kStart, "r.scn:1: a replay launches before its first frame"},
      {"an unknown word", kStart + "jump\nframes 1\n", "r.scn:4: unknown command jump"},
      {"a broken line", kStart + "key \"Space\nframes 1\n", "r.scn:4: a quoted word is not closed"},
      {"no frames", kStart, "r.scn: holds no frames to watch (an empty file, or only the start of one)"},
      {"nothing at all", "", "r.scn: holds no frames to watch (an empty file, or only the start of one)"},
      {"a replay that says it cannot be reproduced",
       std::string(kUnreproducibleMark) + "line 2 ran \"call A B.C\"\n" + kStart + "frames 1\n",
       "r.scn: it cannot be reproduced: line 2 ran \"call A B.C\""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const std::string problem = ReplayProblem(row.text, "r.scn");
    // The empty case needs its own exact check, since every string starts with the empty string
    // and starts_with would accept any problem.
    if (row.problem.empty()) {
      EXPECT_EQ(problem, "");
    } else {
      EXPECT_TRUE(problem.starts_with(row.problem)) << problem;
    }
  }
}

TEST(ReplayGrammarTest, AScriptLineThatChangesTheGameBeyondItsInputMakesItsRecordingUnreproducible) {
  // Input, waiting and reading leave a session replayable; operations, writes, copies, settings,
  // seeds and fresh starts do not. The same command can fall on either side: expect may read a
  // property, but not when it calls an operation.
  const struct {
    const char* line;
    bool replayable;
  } rows[] = {
      {"frames 3", true},         {"seconds 1", true},      {"key Space", true},
      {"tap Canvas", true},       {"expect scene == Intro", true}, {"get Player position", true},
      {"expect Player position.y > 1", true}, {"screenshot x.png", true},
      {"call Player Player.Jump", false},     {"set Player position (0, 0, 0)", false},
      {"copy Enemy (0, 1, 0)", false},        {"setting set \"A\" 1", false},
      {"setting clear", false},               {"seed 4", false},
      {"launch 1 10x10 \"Intro\"", false},    {"ads fill off", false},
      {"resume Intro 10x10 0 0 0 0 1 1 0", false},
      {"expect Player call Player.Jump == null", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const ScriptLine line = *ReadScriptLine(1, row.line);  // the checked line's words are its own
    const CheckedLine checked = CheckScriptLine(line);
    // The row must first be a well-formed command, or the judgement below would say nothing about
    // it; ASSERT stops the test and shows the reason.
    ASSERT_NE(checked.command, nullptr) << checked.problem;
    EXPECT_EQ(KeepsTheSessionReplayable(checked), row.replayable);
  }
}

}  // namespace
}  // namespace platform
