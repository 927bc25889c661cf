// The busiest frames of a real run: the spawner's cap raised and kept full at 10, 100 and 1000 flying
// enemies while the player aims up into them with the multishot on, so that every frame has bullets
// hitting, enemies dying with their bursts and new ones coming. Ten times the crowd should cost at most
// ten times as much.

#include <benchmark/benchmark.h>

#include <string>

#include "core/GameController.h"
#include "enemies/EnemySpawner.h"
#include "platform/audio/AudioSource.h"
#include "platform/gui/StickPointer.h"
#include "platform/object/World.h"
#include "player/GunController.h"
#include "support/AllocationCount.h"
#include "support/LiveRun.h"
#include "support/Ratios.h"
#include "ui/SoundManager.h"

namespace {

// Each spawn routine brings one enemy a frame; enough of them outrun the deaths.
constexpr int kEnemiesPerRoutine = 250;
constexpr int kMostFillFrames = 60 * 120;

void CrowdedRun(benchmark::State& state) {
  const int crowd = static_cast<int>(state.range(0));
  LiveRun run;
  auto& game = platform::Find("GameController")->RequireComponent<GameController>();
  auto& spawner = platform::Find("EnemySpawner")->RequireComponent<EnemySpawner>();
  game.maxShotgunDuration = 1e9f;
  game.isShotGunON = true;
  platform::Find("Canvas/UIRoot/AimJoystick")->RequireComponent<platform::StickPointer>().push = {0.25f, 0.95f};
  spawner.maximumEnemies = crowd;
  spawner.spawnInterval = 0;
  for (int routine = 0; routine < crowd / kEnemiesPerRoutine; ++routine) spawner.StartGame();
  spawner.activeEnemies.reserve(static_cast<size_t>(crowd) + 1);
  spawner.visibleEnemies.reserve(static_cast<size_t>(crowd) + 1);
  for (int frame = 0; static_cast<int>(spawner.activeEnemies.size()) < crowd; ++frame) {
    if (frame == kMostFillFrames) return state.SkipWithError("the crowd never filled");
    run.Frame();
  }

  const auto& gun = platform::Find("Gun")->RequireComponent<GunController>();
  const auto& deaths = *platform::Find("SoundManager")->RequireComponent<SoundManager>().enemyDie;
  const int deathsBefore = deaths.playCount;
  const std::size_t allocationsBefore = AllocationCount();
  double enemies = 0, bullets = 0;
  for (auto _ : state) {
    run.Frame();
    enemies += static_cast<double>(spawner.activeEnemies.size());
    bullets += static_cast<double>(gun.bullets.size());
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["enemies"] = enemies / frames;
  state.counters["bullets"] = bullets / frames;
  state.counters["kills/s"] = static_cast<double>(deaths.playCount - deathsBefore) / (frames / 60);
  state.counters["allocations/frame"] = static_cast<double>(AllocationCount() - allocationsBefore) / frames;
  state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  if (!run.StillRunning()) state.SkipWithError("the player is no longer running");
}
BENCHMARK(CrowdedRun)->Unit(benchmark::kMicrosecond)->Iterations(1200)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace

int main(int argc, char** argv) {
  const std::string run = "CrowdedRun/";
  return RunBenchmarks(argc, argv,
                       {{"crowded run, 100 / 10 enemies", run + "100/iterations:1200", run + "10/iterations:1200", 10.0},
                        {"crowded run, 1000 / 100 enemies", run + "1000/iterations:1200", run + "100/iterations:1200",
                         10.0}});
}
