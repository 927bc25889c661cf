// A shooting run: multishot on, a volley every 0.05 s, aiming up and to the right for a minute of game
// time, on the lasting run of the frame benchmarks (plain ground, no enemies, the player unhurt,
// the first boss as it comes). Bullets come from the gun's pool, so once it has grown to what is in
// flight a volley allocates next to nothing; a quiet frame (nothing entered or destroyed) allocates only
// for the text of the collision messages of its contacts. The bullets in flight must level off, since the gun cleans up those that
// left the play field.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "core/GameController.h"
#include "platform/gui/StickPointer.h"
#include "player/GunController.h"
#include "support/AllocationCount.h"
#include "support/LiveRun.h"

namespace {

constexpr int kFramesPerMinute = 3600;

void ShootingRun(benchmark::State& state) {
  double frames = 0, allocations = 0, copies = 0, quietFrames = 0, quietAllocations = 0;
  // The most bullets in flight in each half of the minute: the same figure twice means it levelled off.
  std::size_t mostFirstHalf = 0, mostSecondHalf = 0;
  for (auto _ : state) {
    state.PauseTiming();
    LiveRun run;
    auto& game = platform::Find("GameController")->RequireComponent<GameController>();
    auto& gun = platform::Find("Gun")->RequireComponent<GunController>();
    game.isShotGunON = true;
    game.maxShotgunDuration = 1e30f;
    gun.fireSpeed = 0.05f;
    platform::Find("Canvas/UIRoot/AimJoystick")->RequireComponent<platform::StickPointer>().push = {0.6f, 0.8f};
    for (int i = 0; i < 60; ++i) run.Frame();  // the first volleys, and every pool warmed
    const platform::World& world = run.Engine().world;
    const std::size_t allocationsBefore = AllocationCount();
    const platform::WorldWork workBefore = world.Work();
    state.ResumeTiming();
    for (int frame = 0; frame < kFramesPerMinute; ++frame) {
      const platform::WorldWork before = world.Work();
      const std::size_t frameAllocations = AllocationCount();
      run.Frame();
      const platform::WorldWork after = world.Work();
      if (after.objectsEntered == before.objectsEntered && after.objectsDestroyed == before.objectsDestroyed) {
        ++quietFrames;
        quietAllocations += static_cast<double>(AllocationCount() - frameAllocations);
      }
      std::size_t& most = frame < kFramesPerMinute / 2 ? mostFirstHalf : mostSecondHalf;
      most = std::max(most, gun.bullets.size());
    }
    state.PauseTiming();
    if (!run.StillRunning()) state.SkipWithError("the player is no longer running");
    allocations += static_cast<double>(AllocationCount() - allocationsBefore);
    copies += static_cast<double>(world.Work().objectsEntered - workBefore.objectsEntered);
    frames += kFramesPerMinute;
    state.ResumeTiming();
  }
  state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["allocs/frame"] = allocations / frames;
  state.counters["objects entered/frame"] = copies / frames;
  state.counters["quiet frames"] = quietFrames;
  state.counters["allocs/quiet frame"] = quietFrames ? quietAllocations / quietFrames : 0.0;
  state.counters["most bullets, first 30 s"] = static_cast<double>(mostFirstHalf);
  state.counters["most bullets, last 30 s"] = static_cast<double>(mostSecondHalf);
}
BENCHMARK(ShootingRun)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
