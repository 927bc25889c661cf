// The frame's cost against a yardstick that does not move with the machine's load: one step of a bare
// Box2D world (one box resting on ten static ones). A live frame is measured as the difference of a long
// and a short live run, each from its start-up (best of five), so that start-up and its noise cancel.
// Rounds interleave the yardstick and the runs; the ratio is printed per round, then its median and range.
//   FrameCostBench [ROUNDS]   (default 5)

#include <box2d/box2d.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "support/LiveRun.h"

namespace {

constexpr int kYardstickWarmUp = 200, kYardstickSteps = 200'000;
constexpr long long kShortRun = 600, kLongRun = 60'600;
constexpr int kRunsPerLength = 5;

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Seconds per step.
double BareBox2DStep() {
  b2World world(b2Vec2(0.0f, -35.0f));
  world.SetAllowSleeping(false);
  for (int i = 0; i < 10; ++i) {
    b2BodyDef ground;
    ground.position.Set(10.0f * static_cast<float>(i), 0.0f);
    b2PolygonShape slab;
    slab.SetAsBox(5.0f, 2.0f);
    world.CreateBody(&ground)->CreateFixture(&slab, 0.0f);
  }
  b2BodyDef boxDefinition;
  boxDefinition.type = b2_dynamicBody;
  boxDefinition.fixedRotation = true;
  boxDefinition.position.Set(0.0f, 2.5f);
  b2PolygonShape box;
  box.SetAsBox(0.5f, 0.5f);
  world.CreateBody(&boxDefinition)->CreateFixture(&box, 1.0f);
  for (int step = 0; step < kYardstickWarmUp; ++step) world.Step(0.02f, 8, 3);
  const double start = CpuSeconds();
  for (int step = 0; step < kYardstickSteps; ++step) world.Step(0.02f, 8, 3);
  return (CpuSeconds() - start) / kYardstickSteps;
}

// Seconds for a whole run of that many frames, start-up and shutdown included.
double WholeRun(long long frames) {
  const double start = CpuSeconds();
  {
    LiveRun run;
    for (long long frame = 0; frame < frames; ++frame) run.Frame();
    if (!run.StillRunning()) {
      std::fprintf(stderr, "the player stopped running\n");
      std::exit(1);
    }
  }
  return CpuSeconds() - start;
}

// Short and long runs alternate, so that a busy stretch of the machine weighs on both.
double LiveFrame() {
  double shortest = 1e30, longest = 1e30;
  for (int run = 0; run < kRunsPerLength; ++run) {
    shortest = std::min(shortest, WholeRun(kShortRun));
    longest = std::min(longest, WholeRun(kLongRun));
  }
  return (longest - shortest) / static_cast<double>(kLongRun - kShortRun);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::vector<double> ratios;
  for (int round = 0; round < rounds; ++round) {
    const double before = BareBox2DStep();
    const double frame = LiveFrame();
    const double after = BareBox2DStep();
    const double step = 0.5 * (before + after);
    ratios.push_back(frame / step);
    std::printf("round %d: live frame %.2f us, bare Box2D step %.3f us, ratio %.2f\n", round + 1, frame * 1e6,
                step * 1e6, ratios.back());
    std::fflush(stdout);
  }
  std::sort(ratios.begin(), ratios.end());
  std::printf("ratio live frame / bare Box2D step: median %.2f (%.2f to %.2f over %d rounds; goal: at most 2.6)\n",
              ratios[ratios.size() / 2], ratios.front(), ratios.back(), rounds);
  return 0;
}
