// How fast the headless game runs: whole frames of the gameplay scene during a run.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <new>

#include "GameTypes.h"
#include "core/GameController.h"
#include "platform/app/BuildSettings.h"
#include "platform/app/Engine.h"

// Every allocation of the process is counted, so the benchmark can report allocations per frame.
namespace {
std::size_t allocations = 0;
}

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

void GameplayFrame(benchmark::State& state) {
  BindGameTypes();
  platform::EngineOptions options;
  options.assets = platform::BuildSettings::kDefaultAssetRoot;
  options.settingsFile = std::filesystem::temp_directory_path() / "emberline-bench-settings.json";
  platform::Engine engine(options);
  engine.LoadSceneNow("Gameplay");
  engine.RunFrame(1.0 / 60.0);
  platform::Find("GameController")->GetComponent<GameController>()->PlayerStart();
  const std::size_t before = allocations;
  for (auto _ : state) engine.RunFrame(1.0 / 60.0);
  state.counters["allocations/frame"] =
      static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(GameplayFrame);

}  // namespace

BENCHMARK_MAIN();
