#pragma once
// Clock: the game's time. Game time follows the frame deltas (scaled); real time since start-up is the
// sum of the unscaled frame deltas, in a window as headless, so that a replay of any run repeats it exactly.

#include <cstdint>

#include "platform/base/Current.h"

namespace platform {

class Clock : public CurrentService<Clock> {
 public:
  explicit Clock(double physicsStep = 0.02) : physicsStep_(physicsStep) {}

  static float FrameDelta() { return static_cast<float>(Current().frameDelta_); }
  static float SinceSceneLoad() { return static_cast<float>(Current().sinceSceneLoad_); }
  static float SinceStartup() { return static_cast<float>(Current().sinceStartup_); }
  static float PhysicsStep() { return static_cast<float>(Current().physicsStep_); }
  static float TimeScale() { return static_cast<float>(Current().timeScale_); }
  static void SetTimeScale(float scale) { Current().timeScale_ = scale < 0 ? 0 : scale; }
  static std::uint64_t FrameCount() { return Current().frameCount_; }
  // A long frame runs in equal steps (platform/app/SteppedFrame.h), each a frame to the game's ticks; the
  // frame as drawn is all of them. Its delta (scaled, like FrameDelta), and whether this step ends it.
  static float WholeFrameDelta() { return static_cast<float>(Current().frameDelta_ * Current().stepsOfFrame_); }
  static bool LastStepOfFrame() { return Current().stepsAhead_ == 0; }

  // Game time since the engine started: what delayed calls and routines wait on.
  double GameTime() const { return gameTime_; }
  // Real seconds since start-up, unscaled and never paused, at full precision (SinceStartup as a double).
  double RealTime() const { return sinceStartup_; }
  std::uint64_t Frame() const { return frameCount_; }

  // Starts a frame of `realDelta` seconds.
  void BeginFrame(double realDelta);
  // The next `steps` frames begun are the equal steps of one frame.
  void SplitNextFrame(int steps) { stepsAhead_ = stepsOfFrame_ = steps; }
  // How many physics steps are due this frame, at most kMostPhysicsStepsPerFrame; their time is taken
  // from the accumulator, and time beyond the last of them is dropped.
  int TakePhysicsSteps();
  // One second at the usual 0.02 s step; a window frame, clamped to 1/3 s, never reaches it.
  static constexpr int kMostPhysicsStepsPerFrame = 50;
  // How far time has gone past the last physics step, in steps (0 to 1): drawing puts rigid bodies that
  // far between their last two poses.
  double PhysicsStepFraction() const { return physicsStep_ > 0 ? physicsAccumulator_ / physicsStep_ : 0.0; }
  void SceneLoaded() { sinceSceneLoad_ = 0; }

  // Where the clock stands between two frames, and back: a replay that starts at a scene load mid-session
  // carries it, so that frame numbers, delayed calls and physics steps fall where they fell.
  struct Standing {
    std::uint64_t frame = 0;
    double gameTime = 0;
    double realTime = 0;
    double physicsAccumulated = 0;
    double timeScale = 1;
  };
  Standing Now() const { return {frameCount_, gameTime_, sinceStartup_, physicsAccumulator_, timeScale_}; }
  void StandAt(const Standing& standing);

 private:
  double physicsStep_;
  double timeScale_ = 1;
  double frameDelta_ = 0;
  double gameTime_ = 0;
  double sinceSceneLoad_ = 0;
  double sinceStartup_ = 0;
  double physicsAccumulator_ = 0;
  std::uint64_t frameCount_ = 0;
  int stepsOfFrame_ = 1;
  int stepsAhead_ = 0;  // steps of the split frame not begun yet
};

}  // namespace platform
