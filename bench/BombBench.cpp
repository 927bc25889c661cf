// The bomb picked up over N flyers on screen, at N = 100, 300 and 1000: the pickup alone is timed (every
// flyer switched off, handed to destruction, its burst asked for), not the frame that destroys them. A
// bomb's cost should grow with the crowd, no faster: ten times the flyers, at most ten times the time.

#include <benchmark/benchmark.h>

#include <string>

#include "core/GameController.h"
#include "enemies/EnemySpawner.h"
#include "platform/object/Copy.h"
#include "platform/object/World.h"
#include "support/LiveRun.h"
#include "support/Ratios.h"

namespace {

constexpr int kColumns = 40;

void BombOverFlyers(benchmark::State& state) {
  const int crowd = static_cast<int>(state.range(0));
  LiveRun run;
  auto& game = platform::Find("GameController")->RequireComponent<GameController>();
  auto& spawner = platform::Find("EnemySpawner")->RequireComponent<EnemySpawner>();
  const platform::SceneObject& flyer = *spawner.enemyPool.at(0);
  const platform::SceneObject& bomb = *platform::Find("PowerupTemplates/Bomb");
  spawner.activeEnemies.reserve(static_cast<size_t>(crowd));
  spawner.visibleEnemies.reserve(static_cast<size_t>(crowd));
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < crowd; ++i) {
      const glm::vec3 at{0.4f * static_cast<float>(i % kColumns - kColumns / 2), 9.0f - 0.2f * static_cast<float>(i / kColumns), 0};
      platform::SceneObject& copy = platform::Copy(flyer, at, glm::quat(1, 0, 0, 0), &spawner.GetObject());
      copy.SetActive(true);
      spawner.activeEnemies.push_back({3, &copy});
      spawner.AddToVisibleEnemies(&copy);
    }
    platform::SceneObject& pickup = platform::Copy(bomb, {0, 40, 0}, glm::quat(1, 0, 0, 0));
    state.ResumeTiming();
    game.HandlePowerupPickup(&pickup);
    state.PauseTiming();
    if (!spawner.visibleEnemies.empty()) return state.SkipWithError("the bomb left flyers on screen");
    platform::Destroy(pickup);
    run.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BombOverFlyers)->Unit(benchmark::kMicrosecond)->Iterations(40)->Arg(100)->Arg(300)->Arg(1000);

}  // namespace

int main(int argc, char** argv) {
  const std::string bomb = "BombOverFlyers/";
  return RunBenchmarks(argc, argv, {{"bomb over 1000 / 100 flyers", bomb + "1000/iterations:40", bomb + "100/iterations:40", 10.0}});
}
