#include "platform/time/Clock.h"

namespace platform {

namespace {
// Sums of decimal deltas drift by a few ulps; a step or wait that is due within this is due.
constexpr double kTolerance = 1e-9;
}  // namespace

void Clock::BeginFrame(double realDelta) {
  if (stepsAhead_ > 0) --stepsAhead_;
  else stepsOfFrame_ = 1;
  ++frameCount_;
  frameDelta_ = realDelta * timeScale_;
  gameTime_ += frameDelta_;
  sinceSceneLoad_ += frameDelta_;
  sinceStartup_ += realDelta;
  physicsAccumulator_ += frameDelta_;
}

void Clock::StandAt(const Standing& standing) {
  frameCount_ = standing.frame;
  gameTime_ = standing.gameTime;
  sinceStartup_ = standing.realTime;
  physicsAccumulator_ = standing.physicsAccumulated;
  timeScale_ = standing.timeScale;
}

int Clock::TakePhysicsSteps() {
  int steps = 0;
  while (physicsAccumulator_ + kTolerance >= physicsStep_) {
    if (steps == kMostPhysicsStepsPerFrame) {
      // Catching up would make the next frame longer still: the rest of the backlog is dropped.
      physicsAccumulator_ = 0;
      break;
    }
    physicsAccumulator_ -= physicsStep_;
    ++steps;
  }
  return steps;
}

}  // namespace platform
