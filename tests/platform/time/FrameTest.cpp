/*
 * Checks the order of work within a frame and the timing of physics steps, delayed calls, routines
 * and random draws. A Probe writes each callback to the shared Events log as object name and
 * event, and the tests compare that log. Written enabled flags take effect first, then come
 * physics ticks, starts, frame ticks, due calls and routines, and last destruction. Set-up uses up
 * frame 1, so a test's own first frame is the probe's second.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/object/World.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

namespace {

using test::Events;
using test::Probe;

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Probe::Bind();
    probe = &harness.World().CreateObject("P").AddComponent<Probe>();
    // The physics step is 0.02 s, so this frame leaves no remainder to disturb the step counts in
    // the tests.
    harness.Frames(1, 0.02);  // started, with one physics step and nothing left over
    // The log is shared by all probes, so what creation and the first frame wrote must go.
    Events().clear();
  }
  // Matches the whole text, number included: "P.tick@2" does not count "P.tick@3".
  int CountOf(const std::string& event) const {
    return static_cast<int>(std::count(Events().begin(), Events().end(), event));
  }
  test::TestEngine harness;
  Probe* probe = nullptr;
};

TEST_F(FrameTest, PhysicsTicksThenFrameTicksThenDueCallsAndRoutinesThenDestruction) {
  probe->CallLater("Later", 0);
  probe->StartRoutine("Ticker");
  // Takes effect at the end of the next frame, so the object still gets its ticks, its call and
  // its routine step there.
  platform::Destroy(probe->GetObject());
  Events().clear();
  harness.Frames(1, 0.02);
  EXPECT_EQ(Events(), (std::vector<std::string>{"P.OnPhysicsTick", "P.OnFrame", "P.Later@2", "P.tick@2",
                                                "P.OnDisable", "P.OnDestroy"}));
}

TEST_F(FrameTest, DelayedCallsDueInOneFrameRunInTheOrderTheyWereMade) {
  probe->CallLater("Ping", 0.03);
  probe->CallLater("Later", 0.01);  // due sooner, made later
  harness.Frames(1, 0.05);
  // Looks at the last two entries because physics and frame ticks come before them. Both calls are
  // due within the 0.05 s frame, so the order of making decides, not the due time.
  EXPECT_EQ(std::vector<std::string>(Events().end() - 2, Events().end()),
            (std::vector<std::string>{"P.Ping()", "P.Later@2"}));
}

TEST_F(FrameTest, ARoutineStartedDuringAFrameTickTakesItsNextStepInTheNextFrame) {
  probe->startsTickerInFrame = true;
  harness.Frames(1);
  // Exactly one: the routine pass later in the same frame must not move the new routine on again.
  EXPECT_EQ(CountOf("P.tick@2"), 1);
  harness.Frames(1);
  EXPECT_EQ(CountOf("P.tick@3"), 1);
}

TEST_F(FrameTest, PhysicsTicksAccumulateFixedSteps) {
  harness.Frames(1, 0.05);  // 2 steps, 0.01 left over
  EXPECT_EQ(CountOf("P.OnPhysicsTick"), 2);
  harness.Frames(1, 0.01);  // the leftover makes a third
  EXPECT_EQ(CountOf("P.OnPhysicsTick"), 3);
  harness.Frames(1, 0.005);
  EXPECT_EQ(CountOf("P.OnPhysicsTick"), 3);
}

TEST_F(FrameTest, AHugeFrameTakesABoundedNumberOfPhysicsStepsAndDropsTheRest) {
  constexpr int kMost = platform::Clock::kMostPhysicsStepsPerFrame;
  // Even 10 s would be 500 steps. The larger values give step counts far beyond what a frame could
  // run, and 1e30 beyond any integer type.
  for (const double delta : {1e30, 1e6, 10.0}) {
    SCOPED_TRACE(delta);
    Events().clear();
    harness.Frames(1, delta);
    EXPECT_EQ(CountOf("P.OnPhysicsTick"), kMost);
    // 0.01 s is half a step, so a tick here would betray time kept from the huge frame.
    harness.Frames(1, 0.01);  // nothing was left over
    EXPECT_EQ(CountOf("P.OnPhysicsTick"), kMost);
  }
}

TEST_F(FrameTest, ComponentsAllStartBeforeTheirFirstFrameTick) {
  harness.World().CreateObject("A").AddComponent<Probe>();
  harness.World().CreateObject("B").AddComponent<Probe>();
  Events().clear();
  // A default frame of 1/60 s is shorter than a physics step and nothing is left over, so no
  // physics tick comes before the two starts.
  harness.Frames(1);
  const std::vector<std::string> starts(Events().begin(), Events().begin() + 2);
  EXPECT_EQ(starts, (std::vector<std::string>{"A.OnStart", "B.OnStart"}));
}

// The passes call only live components, in creation order however they came back to life: an inactive
// object's components wait unstarted, and a written `enabled` counts from the next pass.
TEST_F(FrameTest, PassesFollowCreationOrderAndLeaveOutWhatIsInactiveOrSwitchedOff) {
  Probe& a = harness.World().CreateObject("A").AddComponent<Probe>();
  Probe& b = harness.World().CreateObject("B").AddComponent<Probe>();
  harness.World().CreateObject("C").AddComponent<Probe>();
  b.GetObject().SetActive(false);
  a.enabled = false;  // a field write, as data and scripts do
  Events().clear();
  harness.Frames(1, 0.02);
  // C's physics tick comes before its start: physics runs first in a frame. B, inactive, is absent
  // altogether.
  EXPECT_EQ(Events(), (std::vector<std::string>{"A.OnDisable", "P.OnPhysicsTick", "C.OnPhysicsTick", "C.OnStart",
                                                "P.OnFrame", "C.OnFrame"}));

  b.GetObject().SetActive(true);
  a.enabled = true;
  // Drops whatever SetActive reported at once. The enabled flag of A was merely written, so its
  // OnEnable comes within the frame.
  Events().clear();
  harness.Frames(1, 0.02);
  // A and B start now for the first time, while P and C do not start again. Ticks go by creation,
  // P, A, B, C, not by who woke last.
  EXPECT_EQ(Events(), (std::vector<std::string>{"A.OnEnable", "P.OnPhysicsTick", "A.OnPhysicsTick", "B.OnPhysicsTick",
                                                "C.OnPhysicsTick", "A.OnStart", "B.OnStart", "P.OnFrame", "A.OnFrame",
                                                "B.OnFrame", "C.OnFrame"}));
}

TEST_F(FrameTest, AWaitOfFiftyMillisecondsAtSixtyFramesResumesOnTheThirdFrameAfterNeverSooner) {
  probe->StartRoutine("WaitBriefly");  // between frames 1 and 2
  harness.Frames(2);
  EXPECT_EQ(CountOf("P.waited@3"), 0);
  harness.Frames(1);  // frames 2, 3 and 4 make 3/60 s = 0.05 s: due now
  // Routines run after the frame ticks, so the resumed one is last in the log. A wait that missed
  // by rounding would resume a frame later and fail here.
  EXPECT_EQ(Events().back(), "P.waited@4");
}

TEST_F(FrameTest, StopRoutineStopsEveryRoutineOfThatName) {
  probe->StartRoutine("Ticker");
  probe->StartRoutine("Ticker");
  probe->StartRoutine("WaitBriefly");
  EXPECT_EQ(harness.engine->scheduler.RunningRoutines(), 3u);
  probe->StopRoutine("Ticker");
  harness.Frames(5);
  EXPECT_EQ(CountOf("P.tick@2"), 0);
  // Five frames are 0.083 s, so the 0.05 s wait, which was not stopped, has run out by itself.
  EXPECT_EQ(harness.engine->scheduler.RunningRoutines(), 0u);
}

TEST_F(FrameTest, DeactivatingAnObjectEndsItsRoutinesButNotItsDelayedCalls) {
  probe->StartRoutine("Ticker");
  probe->CallLater("Later", 0.02);
  probe->GetObject().SetActive(false);
  harness.Frames(3);
  EXPECT_EQ(harness.engine->scheduler.RunningRoutines(), 0u);
  EXPECT_EQ(CountOf("P.tick@2"), 0);
  // The number follows the probe's own frame ticks. An inactive object gets none, so it is still 1
  // though the call came due two frames later.
  EXPECT_EQ(CountOf("P.Later@1"), 1);
}

TEST_F(FrameTest, DelayedCallsOfADestroyedComponentAreDropped) {
  probe->CallLater("Later", 0.1);
  platform::Destroy(probe->GetObject());
  // Ten frames are 0.167 s, well past the due time of 0.1 s, so a call that outlived its component
  // would have run.
  harness.Frames(10);
  EXPECT_EQ(harness.engine->scheduler.PendingCalls(), 0u);
  EXPECT_TRUE(std::none_of(Events().begin(), Events().end(), [](auto& e) { return e.starts_with("P.Later"); }));
}

TEST_F(FrameTest, RandomRangesExcludeTheIntegerTopAndCoverBothFloatEnds) {
  harness.engine->random.Seed(7);
  bool sawTop = false;
  for (int i = 0; i < 2000; ++i) {
    const int drawn = platform::Random::Range(0, 3);
    ASSERT_GE(drawn, 0);
    ASSERT_LT(drawn, 3);
    sawTop |= drawn == 2;
    // A float range with equal ends yields that value; the integer range of 4 to 4 below, though
    // empty, yields 4.
    const float f = platform::Random::Range(1.0f, 1.0f);
    ASSERT_EQ(f, 1.0f);
  }
  EXPECT_TRUE(sawTop);
  EXPECT_EQ(platform::Random::Range(4, 4), 4);
  harness.engine->random.Seed(7);
  const int first = platform::Random::Range(0, 1000);
  // Range is static but draws from the engine's generator, so the same seed repeats the same first
  // draw.
  harness.engine->random.Seed(7);
  EXPECT_EQ(platform::Random::Range(0, 1000), first);
}

}  // namespace
