// The busiest frames of a run: the enemy cap raised, the spawner filling it as fast as it can and the
// multishot on, at 10, 100 and 1000 live flying enemies. A frame's cost should grow with the enemies in
// a straight line.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "GameTypes.h"
#include "core/CollisionMessageHandler.h"
#include "core/GameController.h"
#include "enemies/EnemySpawner.h"
#include "platform/app/Engine.h"
#include "platform/base/BuildSettings.h"
#include "support/AllocationCount.h"
#include "world/GroundController.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kEnemiesPerRoutine = 300;
constexpr int kMostFillFrames = 60 * 120;

void CrowdedFrame(benchmark::State& state) {
  const int crowd = static_cast<int>(state.range(0));
  BindGameTypes();
  platform::EngineOptions options;
  options.assets = platform::BuildSettings::kDefaultAssetRoot;
  options.settingsFile = std::filesystem::temp_directory_path() / "emberline-bench-settings.json";
  platform::Engine engine(options);
  engine.LoadSceneNow("Gameplay");
  engine.RunFrame(kFrame);
  auto& game = *platform::Find("GameController")->GetComponent<GameController>();
  auto& spawner = *platform::Find("EnemySpawner")->GetComponent<EnemySpawner>();
  // Plain ground, and a player who hears of no contact: the run never ends.
  platform::Find("GroundController")->GetComponent<GroundController>()->segmentSpawnLimit = 1;
  game.player->RequireComponent<CollisionMessageHandler>().SetEnabled(false);
  game.PlayerStart();
  game.maxShotgunDuration = 1e9f;
  game.isShotGunON = true;
  spawner.maximumEnemies = crowd;
  // Each spawn routine adds one a frame; enough of them outrun the deaths on the ground.
  spawner.spawnInterval = 0;
  for (int routine = 0; routine < crowd / kEnemiesPerRoutine; ++routine) spawner.StartGame();
  spawner.activeEnemies.reserve(static_cast<size_t>(crowd) + 1);
  spawner.visibleEnemies.reserve(static_cast<size_t>(crowd) + 1);
  for (int frame = 0; static_cast<int>(spawner.activeEnemies.size()) < crowd; ++frame) {
    if (frame == kMostFillFrames) {
      state.SkipWithError("the crowd never filled");
      return;
    }
    engine.RunFrame(kFrame);
  }

  const std::size_t before = AllocationCount();
  double live = 0;
  for (auto _ : state) {
    engine.RunFrame(kFrame);
    live += static_cast<double>(spawner.activeEnemies.size());
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["enemies"] = live / frames;
  state.counters["allocations/frame"] = static_cast<double>(AllocationCount() - before) / frames;
  state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}
BENCHMARK(CrowdedFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
