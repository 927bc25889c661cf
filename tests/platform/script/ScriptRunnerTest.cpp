/*
 * Runs whole scripts through the runner and checks the report, the counts and the effect on the
 * engine. The tests cover failure messages, the passing of frames and game time, input and
 * application notifications, the random seed, stored settings, log expectations, and the loading
 * and copying of objects. A failed line does not end a script, so a test can mix passing and
 * failing lines and check the totals; a quit request from the game does end it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "platform/script/ScriptRunner.h"

namespace script_test {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

// Each test gets a new engine with one probe at its initial values: count 3, an empty record list
// and no target.
class ScriptRunnerTest : public ScriptFixture {
 protected:
  ScriptProbe& probe_ = AddProbe("Probe");
};

TEST_F(ScriptRunnerTest, ExpectationsReportEachLineAndTheRunEndsWithTheCounts) {
  const std::string output =
      Run("# the probe starts with count 3\n"
          "expect Probe ScriptProbe.count == 3\n"
          "\n"
          "expect Probe ScriptProbe.count > 5\n"
          "echo \"still\" running\n");
  EXPECT_EQ(output,
            "ok expect Probe ScriptProbe.count == 3\n"
            "probe.scn:4: FAIL expect Probe ScriptProbe.count > 5: expected > 5, got 3\n"
            "still running\n"
            "1 passed, 1 failed\n");
  EXPECT_EQ(summary_.passed, 1);
  EXPECT_EQ(summary_.failed, 1);
}

TEST_F(ScriptRunnerTest, LinesThatCannotRunFailWithTheReason) {
  // Each reason is the beginning of the text after the repeated line, so a row may leave out the
  // rest. Some rows sit on an edge: a quoted "frames" is not taken as a command, 1e-300 is above
  // zero but still too short for a frame, and records[0] fails because the list is empty here.
  const struct {
    const char* line;
    const char* reason;
  } cases[] = {
      {"jump", "unknown command jump"},
      {"\"frames\" 3", "unknown command frames"},
      {"frames", "usage: frames N"},
      {"setting clear now", "usage: setting clear"},
      {"frames ten", "\"ten\" is not a whole number"},
      {"delta 0", "a frame lasts from 0.0001 to 1 seconds, not 0"},
      {"delta 1e-300", "a frame lasts from 0.0001 to 1 seconds, not 1e-300"},
      {"delta 1.5", "a frame lasts from 0.0001 to 1 seconds, not 1.5"},
      {"delta", "usage: delta S"},
      {"echo \"open", "a quoted word is not closed"},
      {"expect Nobody ScriptProbe.count == 3", "no object matches Nobody"},
      {"expect Probe ScriptProbe.weight == 3", "ScriptProbe has no field \"weight\""},
      {"expect Probe Missing.count == 3", "\"Missing\" is neither an object property nor a component type"},
      {"expect Probe ScriptProbe == 3", "ScriptProbe is a component; name one of its fields"},
      {"expect Probe ScriptProbe.records[0].health == 1",
       "\"ScriptProbe.records\" has 0 elements, so no [0]"},
      {"expect Probe ScriptProbe.target.name == \"x\"", "\"ScriptProbe.target\" is null"},
      {"expect Probe position.w == 1", "\"position\" has no \"w\""},
      {"expect Probe ScriptProbe.count === 3", "\"===\" is no comparison"},
      {"expect Probe ScriptProbe.label < \"b\"", "cannot compare \"probe\" < \"b\""},
      {"expect Probe ScriptProbe.count == @Nobody", "no object matches Nobody"},
      {"set Probe ScriptProbe.count \"many\"", "cannot store \"many\" as int"},
      {"set Probe ScriptProbe.mood Furious", "cannot store Furious as ProbeMood"},
      {"set Probe childCount 3", "childCount cannot be set"},
      {"set Probe position.x true", "cannot store true as float"},
      {"call Probe Missing.Go", "unknown component type Missing"},
      {"call Probe ScriptProbe.Fly", "ScriptProbe has no operation Fly"},
      {"load Nowhere", "scene Nowhere did not load"},
      {"copy Nothing (0, 0, 0)", "no template Nothing"},
      {"copy @Nobody (0, 0, 0)", "no object matches Nobody"},
      {"key Insert", "unknown key Insert"},
      {"pointer press 1 2", "expected down, drag, up or cancel, got press"},
      {"pointer #5000 down 1 2", "5000 is not between 0 and 1000"},
      {"pointer #2x down 1 2", "\"2x\" is not a whole number"},
      {"pointer down 1", "expected X Y or @SELECTOR [(dx, dy)] after the phase"},
      {"pointer down @Probe", "/Probe is not an interface element"},
      {"pointer down @Nobody (1, 2)", "no object matches Nobody"},
      {"key Space sideways", "expected down or up, got sideways"},
      {"pause maybe", "expected on or off, got maybe"},
      {"tap Probe", "/Probe is not an interface element"},
      {"screenshot /dev/null/shot.png", "cannot make the folder /dev/null"},
      {"expect log noise \"x\"", "unknown log kind noise"},
      {"setting set lives true", "a setting holds an integer, a float or a \"string\", not true"},
      {"launch 1 1920x1080 Probe", "this run cannot launch the game afresh"},
      {"expect frame == many", "cannot compare"},
  };
  for (const auto& [line, reason] : cases) {
    SCOPED_TRACE(line);
    const std::string output = Run(line);
    EXPECT_THAT(output, HasSubstr("probe.scn:1: FAIL " + std::string(line) + ": " + reason));
    EXPECT_THAT(output, EndsWith("0 passed, 1 failed\n"));
    EXPECT_EQ(summary_.failed, 1);
  }
}

TEST_F(ScriptRunnerTest, SecondsAndFramesRunTheGame) {
  // 30 deltas of 1/60 add up to a hair under 0.5; no 31st frame for that.
  Run("seconds 0.5");
  EXPECT_EQ(probe_.frames, 30);
  Run("frames 3");
  // The second run goes on in the same engine, so its 3 frames add to the 30 before.
  EXPECT_EQ(probe_.frames, 33);
  // Game time is a sum of rounded frame lengths, so it is compared with 0.55 within a small margin
  // and not exactly.
  EXPECT_NEAR(engine_.clock.GameTime(), 33.0 / 60.0, 1e-9);
  EXPECT_EQ(summary_.failed, 0);
}

TEST_F(ScriptRunnerTest, SecondsFailWhenGameTimeStandsStill) {
  // At scale 0 frames still run but game time does not advance, so waiting for it alone would
  // never end. The command gives up after one second's worth of frames, which is 60 at 1/60 each.
  platform::Clock::SetTimeScale(0);
  EXPECT_THAT(Run("seconds 1"), HasSubstr("FAIL seconds 1: game time stood still for 1 seconds"));
  EXPECT_EQ(probe_.frames, 60);
}

TEST_F(ScriptRunnerTest, TheRunStopsAfterTheFrameInWhichTheGameAskedToQuit) {
  // The flag makes the probe quit in the first of the ten frames. The other nine and the echo are
  // dropped, yet the closing counts are still printed and the early end is not a failure.
  const std::string output =
      Run("set Probe ScriptProbe.quitInFrame true\n"
          "frames 10\n"
          "echo never\n");
  EXPECT_EQ(probe_.frames, 1);
  EXPECT_THAT(output, Not(HasSubstr("never")));
  EXPECT_THAT(output, EndsWith("0 passed, 0 failed\n"));
}

TEST_F(ScriptRunnerTest, InputAndAppNotificationsReachTheGame) {
  // Two frames run after the press, but it must register as going down only once.
  Run("key Space\npointer down 10 20\nframes 2\nfocus lost\npause on\n");
  EXPECT_EQ(probe_.spaceDowns, 1);
  EXPECT_EQ(probe_.pointerDowns, 1);
  EXPECT_EQ(probe_.spaceHeldFrames, 0);  // a press holds nothing
  // Space goes down, stays down for two frames and is released before the last two, so the held
  // count reaches 2 and the press count rises from 1 to 2. Pointer 3 is still the last one seen,
  // because the later frames bring no pointer events.
  Run("pointer #3 drag 7 8\nkey Space down\nframes 2\nkey Space up\nframes 2");
  EXPECT_EQ(probe_.lastPointer, 3);
  EXPECT_EQ(probe_.spaceDowns, 2);
  EXPECT_EQ(probe_.spaceHeldFrames, 2);
  EXPECT_FALSE(probe_.focused);
  EXPECT_TRUE(probe_.paused);
  // There is no frames line here, so both notifications have to reach the component without a
  // frame being run.
  Run("focus gained\npause off\n");
  EXPECT_TRUE(probe_.focused);
  EXPECT_FALSE(probe_.paused);
}

TEST_F(ScriptRunnerTest, SeedRestartsTheGamesRandomSequence) {
  // The draw between the two seeds moves the sequence on, so the second draw can match only if
  // seeding really starts it over.
  Run("seed 7");
  const int first = platform::Random::Range(0, 1000000);
  Run("seed 7");
  EXPECT_EQ(platform::Random::Range(0, 1000000), first);
}

TEST_F(ScriptRunnerTest, SettingsAreStoredWithTheLiteralsTypeAndCompared) {
  // The form of the literal decides the stored type: 3 is an integer, 0.5 a float and "Ann" a
  // string. Four expectations hold; the two that fail are volume, which is still stored when
  // expected absent, and lives, which is looked up again after its deletion. A missing setting is
  // reported as "nothing stored" and not as zero.
  const std::string output =
      Run("setting set lives 3\n"
          "setting set volume 0.5\n"
          "setting set player \"Ann\"\n"
          "expect setting lives == 3\n"
          "expect setting volume ~ 0.5\n"
          "expect setting player == \"Ann\"\n"
          "setting delete lives\n"
          "expect setting lives absent\n"
          "expect setting volume absent\n"
          "expect setting lives == 3\n");
  EXPECT_EQ(engine_.settings.GetFloat("volume"), 0.5f);
  EXPECT_EQ(engine_.settings.GetString("player"), "Ann");
  EXPECT_THAT(output, HasSubstr("FAIL expect setting volume absent: expected volume absent, got 0.5"));
  EXPECT_THAT(output, HasSubstr("FAIL expect setting lives == 3: expected == 3, got nothing stored"));
  EXPECT_EQ(summary_.passed, 4);
  EXPECT_EQ(summary_.failed, 2);
  // The settings left by the first script are still there for this one to clear, and the zero
  // below covers this run alone.
  Run("setting clear\nexpect setting player absent");
  EXPECT_EQ(summary_.failed, 0);
}

TEST_F(ScriptRunnerTest, LogExpectationsSeeTheLinesSinceTheLastClear) {
  // The same log is asked before and after the second clear, and the answers swap: first the error
  // is found and its absence fails, then its absence holds and the search fails. That makes two
  // passes and two failures.
  const std::string output =
      Run("log clear\n"
          "call Probe ScriptProbe.Complain \"too hot\"\n"
          "expect log error \"too hot\"\n"
          "expect no log error\n"
          "log clear\n"
          "expect no log error\n"
          "expect log error \"hot\"\n");
  EXPECT_THAT(output,
              HasSubstr("FAIL expect no log error: expected no log line of kind error, got 1, the first: "
                        "too hot"));
  EXPECT_THAT(output, HasSubstr("FAIL expect log error \"hot\": expected a log line of kind error containing "
                                "\"hot\", got none"));
  EXPECT_EQ(summary_.passed, 2);
  EXPECT_EQ(summary_.failed, 2);
}

TEST_F(ScriptRunnerTest, LoadStartsTheSceneAndCopyPlacesATemplateOrAnObjectOfTheScene) {
  // The loaded object's count is changed from 7 to 8 before it is copied, so the copies show that
  // they take the live state and not the scene file's. A position of two numbers gets z = 0, and a
  // copy without a given name is called after its source with "(Clone)" added.
  Run("load Probe\n"
      "expect scene == Probe\n"
      "expect Loaded ScriptProbe.count == 7\n"
      "copy Gem (1, 2, 3) Shiny\n"
      "expect Shiny position == (1, 2, 3)\n"
      "copy Gem (4, 5)\n"
      "expect Gem(Clone) position == (4, 5, 0)\n"
      "set Loaded ScriptProbe.count 8\n"
      "copy @Loaded (7, 8, 9)\n"
      "expect Loaded(Clone) position == (7, 8, 9)\n"
      "expect Loaded(Clone) ScriptProbe.count == 8\n"
      "copy @Loaded (0, 0, 0) Twin\n"
      "expect Twin ScriptProbe.count == 8\n");
  EXPECT_EQ(summary_.passed, 7);
  EXPECT_EQ(summary_.failed, 0);
  // The script has no frames line, so the one frame this object has seen comes from load itself.
  EXPECT_EQ(engine_.world.Find("Loaded")->GetComponent<ScriptProbe>()->frames, 1);
}

}  // namespace
}  // namespace script_test
