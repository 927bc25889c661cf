// How fast the headless game runs: whole frames of the gameplay scene during a run.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "GameTypes.h"
#include "core/GameController.h"
#include "platform/base/BuildSettings.h"
#include "platform/app/Engine.h"
#include "support/AllocationCount.h"

namespace {

// Google Benchmark may call this several times with growing iteration counts, and each call builds
// its own engine and starts a new run.
void GameplayFrame(benchmark::State& state) {
  BindGameTypes();
  platform::EngineOptions options;
  options.assets = platform::BuildSettings::kDefaultAssetRoot;
  options.settingsFile = std::filesystem::temp_directory_path() / "emberline-bench-settings.json";
  platform::Engine engine(options);
  engine.LoadSceneNow("Gameplay");
  engine.RunFrame(1.0 / 60.0);
  platform::Find("GameController")->GetComponent<GameController>()->PlayerStart();
  // Read after the load and the start, so that their allocations stay out of the average.
  const std::size_t before = AllocationCount();
  // Each pass hands the engine the same sixtieth of a second, however long the frame really took.
  for (auto _ : state) engine.RunFrame(1.0 / 60.0);
  state.counters["allocations/frame"] =
      static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
  // The rate flag divides by the measured time: 600 frames in 0.5 s show as 1200.
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(GameplayFrame);

}  // namespace

BENCHMARK_MAIN();
