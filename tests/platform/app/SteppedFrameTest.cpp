/*
 * Plays frames of chosen lengths, by script or through RunSteppedFrame, and reads from a probe how
 * many steps ran, how long they were and what input and drawing reached them. The probe and the
 * clock live through a whole test, so loops over several frames reset the counters they compare.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "../script/ScriptFixture.h"
#include "platform/app/SteppedFrame.h"

namespace script_test {
namespace {

class SteppedFrameTest : public ScriptFixture {
 protected:
  // Initialized after the ScriptFixture base, whose engine must exist before a probe is added.
  ScriptProbe& probe_ = AddProbe("Probe");
};

TEST_F(SteppedFrameTest, ALongFrameRunsInEqualStepsOfAtMostAThirtiethAndKeepsItsTime) {
  const struct {
    const char* delta;
    // The count is the length times 30, rounded up: 0.25 gives 7.5, so 8 steps of 0.03125 s.
    int steps;
  } cases[] = {{"0.016666667", 1}, {"0.033333333", 1}, {"0.05", 2}, {"0.25", 8}, {"0.3", 9}, {"1", 30}};
  for (const auto& [delta, steps] : cases) {
    SCOPED_TRACE(delta);
    probe_.frames = 0;
    probe_.longestDelta = 0;
    // Game time runs on from row to row, so the difference is measured.
    const double before = engine_.clock.GameTime();
    Run(std::string("delta ") + delta + "\nframes 1\n");
    const double seconds = std::stod(delta);
    EXPECT_EQ(probe_.frames, steps);
    EXPECT_FLOAT_EQ(probe_.longestDelta, static_cast<float>(seconds / steps));
    EXPECT_NEAR(engine_.clock.GameTime() - before, seconds, 1e-9);
  }
}

TEST_F(SteppedFrameTest, TheDeltaHoldsFromTheNextFrameOnAndSecondsCountGameTime) {
  Run("frames 2\ndelta 0.1\nseconds 0.3\n");
  // Two frames of one step, then 0.3 s as three frames of 0.1 s, three steps each: 11.
  EXPECT_EQ(probe_.frames, 2 + 3 * 3);
  EXPECT_NEAR(engine_.clock.GameTime(), 2.0 / 60.0 + 0.3, 1e-9);
}

// A press in a hitch is one press, not one per step; a held key is held through every step.
TEST_F(SteppedFrameTest, TheFramesInputReachesItsFirstStepOnly) {
  Run("delta 0.3\nkey Space down\npointer down 10 10\nframes 1\n");
  EXPECT_EQ(probe_.frames, 9);
  EXPECT_EQ(probe_.spaceDowns, 1);
  EXPECT_EQ(probe_.spaceHeldFrames, 9);
  EXPECT_EQ(probe_.pointerDowns, 1);
}

// The frame is drawn once, by its last step, so that the picture shows where the frame ended.
TEST_F(SteppedFrameTest, OnlyTheLastStepDraws) {
  const struct {
    double delta;
    std::vector<int> drawingSteps;
  } cases[] = {{1.0 / 60, {1}}, {0.05, {2}}, {0.2, {6}}};
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
  engine_.renderer.SetTarget(software);
  probe_.watchedRenderer = &engine_.renderer;
  for (const auto& [delta, drawingSteps] : cases) {
    SCOPED_TRACE(delta);
    probe_.frames = 0;
    probe_.framesWithTarget.clear();
    platform::RunSteppedFrame(engine_, delta);
    EXPECT_EQ(probe_.framesWithTarget, drawingSteps);
    // The drawing step's number, counted from 1, is also the step count.
    EXPECT_EQ(probe_.frames, drawingSteps.back());
    EXPECT_EQ(engine_.renderer.Target(), software);
  }
  // The engine lets go of the renderer before it is destroyed, and the surface it draws on goes
  // last.
  engine_.renderer.SetTarget(nullptr);
  SDL_DestroyRenderer(software);
  SDL_FreeSurface(surface);
}

TEST_F(SteppedFrameTest, AQuitEndsTheFrameAtItsStep) {
  probe_.quitInFrame = true;
  Run("delta 0.3\nframes 5\n");
  EXPECT_EQ(probe_.frames, 1);
}

}  // namespace
}  // namespace script_test
