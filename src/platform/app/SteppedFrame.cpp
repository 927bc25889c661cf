/*
 * Runs the engine StepsOf(delta) times, with the render target detached for every step but the
 * last.
 */
#include "platform/app/SteppedFrame.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Engine.h"

namespace platform {

int StepsOf(double delta) {
  // A frame of 1/30 s, give or take rounding, stays whole.
  constexpr double kTolerance = 1e-9;
  // 0.05 s gives ceil(1.5) = 2 steps; 0 s still gives 1.
  return std::max(1, static_cast<int>(std::ceil(delta / kLongestStep - kTolerance)));
}

void RunSteppedFrame(Engine& engine, double delta) {
  const int steps = StepsOf(delta);
  const double step = delta / steps;
  SDL_Renderer* const target = engine.renderer.Target();
  engine.clock.SplitNextFrame(steps);
  for (int later = steps - 1; later >= 0; --later) {
    engine.renderer.SetTarget(later == 0 ? target : nullptr);
    engine.RunFrame(step);
    if (engine.QuitRequested()) break;
  }
  // A quit before the last step leaves the target null, so it is restored here.
  engine.renderer.SetTarget(target);
}

}  // namespace platform
