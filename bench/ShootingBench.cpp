// A shooting run: multishot on, a volley every 0.05 s, aiming up and to the right for a minute of game
// time. Bullets are copies of a template, so a frame allocates for the copies it makes and nothing
// else; the bullets in flight must level off, since the gun cleans up those that left the play field.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "GameTypes.h"
#include "core/GameController.h"
#include "platform/app/Engine.h"
#include "platform/base/BuildSettings.h"
#include "platform/gui/StickPointer.h"
#include "player/GunController.h"
#include "support/AllocationCount.h"
#include "world/GroundController.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFramesPerMinute = 3600;

void ShootingRun(benchmark::State& state) {
  BindGameTypes();
  platform::EngineOptions options;
  options.assets = platform::BuildSettings::kDefaultAssetRoot;
  options.settingsFile = std::filesystem::temp_directory_path() / "emberline-bench-settings.json";
  double frames = 0, allocations = 0, fired = 0, quietFrames = 0, quietAllocations = 0, liveAtHalf = 0,
         liveAtEnd = 0;
  for (auto _ : state) {
    state.PauseTiming();
    platform::Engine engine(options);
    engine.LoadSceneNow("Gameplay");
    engine.RunFrame(kFrame);
    platform::Find("GroundController")->GetComponent<GroundController>()->segmentSpawnLimit = 1;  // no gaps
    auto& game = *platform::Find("GameController")->GetComponent<GameController>();
    auto& gun = *platform::Find("Gun")->GetComponent<GunController>();
    game.PlayerStart();
    game.isShotGunON = true;
    game.maxShotgunDuration = 1e9f;
    gun.fireSpeed = 0.05f;
    platform::Find("Canvas/UIRoot/AimJoystick")->GetComponent<platform::StickPointer>()->push = {0.6f, 0.8f};
    for (int i = 0; i < 60; ++i) engine.RunFrame(kFrame);  // the first volleys, and every pool warmed
    int volleys = 0;
    float lastVolley = gun.lastFireTime;
    const std::size_t before = AllocationCount();
    state.ResumeTiming();
    for (int frame = 0; frame < kFramesPerMinute; ++frame) {
      const std::size_t frameStart = AllocationCount();
      engine.RunFrame(kFrame);
      if (gun.lastFireTime != lastVolley) {
        ++volleys;
        lastVolley = gun.lastFireTime;
      } else {
        ++quietFrames;
        quietAllocations += static_cast<double>(AllocationCount() - frameStart);
      }
      if (frame == kFramesPerMinute / 2) liveAtHalf = static_cast<double>(gun.bullets.size());
    }
    state.PauseTiming();
    allocations += static_cast<double>(AllocationCount() - before);
    frames += kFramesPerMinute;
    fired += 3.0 * volleys;
    liveAtEnd = static_cast<double>(gun.bullets.size());
    state.ResumeTiming();
  }
  state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["allocations/frame"] = allocations / frames;
  state.counters["bullets/frame"] = fired / frames;
  state.counters["allocations/bullet"] = allocations / fired;
  // Frames that copied no bullet (those that only clean up and move them).
  state.counters["allocations/frame without a volley"] = quietAllocations / quietFrames;
  state.counters["live bullets at 30 s"] = liveAtHalf;
  state.counters["live bullets at 60 s"] = liveAtEnd;
}
BENCHMARK(ShootingRun)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
