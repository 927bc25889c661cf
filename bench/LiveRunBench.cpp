// What a frame of a live run costs: the gameplay scene with the player running and jumping, undrawn
// (headless), and drawn into SDL's software renderer. Drawn into one pixel, SDL rasterises next to
// nothing, so that figure is the engine's own share of a drawn frame.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "enemies/BossController.h"
#include "support/AllocationCount.h"
#include "support/LiveRun.h"
#include "support/Ratios.h"

namespace {

void CheckStillRunning(benchmark::State& state, const LiveRun& run) {
  if (!run.StillRunning()) state.SkipWithError("the player is no longer running");
}

// The dragon comes in at once and attacks from the next frame, too strong to fall.
void BringOnTheDragon() {
  Boss& dragon = platform::Find("EnemySpawner")->RequireComponent<BossController>().bosses[0];
  dragon.scoreTrigger_Stalk = dragon.scoreTrigger_Attack = 0;
  dragon.currentHealth = dragon.totalHealth = 1 << 30;
}

// Also per component, since the scene grows as the game does.
void LiveFrame(benchmark::State& state) {
  LiveRun run;
  for (auto _ : state) run.Frame();
  const auto components = static_cast<double>(run.Engine().world.ComponentCount());
  state.counters["components"] = components;
  state.counters["per component"] = benchmark::Counter(components * static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  CheckStillRunning(state, run);
}
BENCHMARK(LiveFrame)->Unit(benchmark::kMicrosecond);

// Frames that copy and destroy nothing apart from those that do (a new ground segment, a particle, a
// boss shot), with the dragon in the fight for a first argument of 1, after the second argument's frames
// (ten seconds, in which every list has grown to its size and every message kind has been sent once;
// none, for the first minute from the run's start: run that one alone, since what a message kind's first
// send learns is kept for the whole process).
void LiveFrameAllocations(benchmark::State& state) {
  LiveRun run;
  if (state.range(0)) BringOnTheDragon();
  for (int frame = 0; frame < state.range(1); ++frame) run.Frame();
  platform::World& world = run.Engine().world;
  double quietFrames = 0, quietAllocations = 0, busyFrames = 0, busyAllocations = 0;
  for (auto _ : state) {
    const platform::WorldWork before = world.Work();
    const std::size_t allocationsBefore = AllocationCount();
    run.Frame();
    const double allocations = static_cast<double>(AllocationCount() - allocationsBefore);
    const platform::WorldWork after = world.Work();
    const bool busy = after.objectsEntered != before.objectsEntered ||
                      after.objectsDestroyed != before.objectsDestroyed;
    (busy ? busyFrames : quietFrames) += 1;
    (busy ? busyAllocations : quietAllocations) += allocations;
  }
  state.counters["quiet frames"] = quietFrames;
  state.counters["allocs/quiet frame"] = quietFrames ? quietAllocations / quietFrames : 0.0;
  state.counters["busy frames"] = busyFrames;
  state.counters["allocs/busy frame"] = busyFrames ? busyAllocations / busyFrames : 0.0;
  CheckStillRunning(state, run);
}
BENCHMARK(LiveFrameAllocations)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3600)
    ->Args({0, 600})
    ->Args({1, 600})
    ->Args({0, 0});

// A frame with the dragon attacking: its clip and clip events, its growl and its shots in flight.
void BossFightFrame(benchmark::State& state) {
  LiveRun run;
  BringOnTheDragon();
  for (auto _ : state) run.Frame();
  CheckStillRunning(state, run);
}
BENCHMARK(BossFightFrame)->Unit(benchmark::kMicrosecond);

void LiveFrameDrawn(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  LiveRun run;
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  platform::SetRenderHints();
  SDL_Renderer* software = SDL_CreateSoftwareRenderer(picture);
  run.Engine().renderer.SetTarget(software);
  for (auto _ : state) {
    run.Frame();
    SDL_RenderFlush(software);
  }
  run.Engine().renderer.SetTarget(nullptr);
  SDL_DestroyRenderer(software);
  SDL_FreeSurface(picture);
  CheckStillRunning(state, run);
}
BENCHMARK(LiveFrameDrawn)->Unit(benchmark::kMicrosecond)->Args({1920, 1080})->Args({1, 1});

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarks(argc, argv,
                       {{"engine share of a drawn frame (drawn into one pixel / at 1920x1080)",
                         "LiveFrameDrawn/1/1", "LiveFrameDrawn/1920/1080"},
                        {"drawing's cost over an undrawn frame (drawn at 1920x1080 / undrawn)",
                         "LiveFrameDrawn/1920/1080", "LiveFrame"}});
}
