// One bullet copy: what the gun's shot costs from the copy to its end, as a plain copy of the template
// against one taken from a pool, in the live run. Each iteration copies the bullet at the gun tip, makes
// it fly and destroys it; every 60 copies the destruction is carried out (the frame's last step, timed:
// pooled bullets go back to their pool there), and then a frame runs, untimed, as it would between
// volleys: Box2D keeps each new shape in a list until its next step, and a list that only grew would
// soon cost more than the copies. Both run side by side, interleaved, and report the heap allocations
// of a copy.

#include <benchmark/benchmark.h>

#include "platform/object/Copy.h"
#include "platform/object/CopyPool.h"
#include "platform/object/World.h"
#include "platform/physics/RigidBody.h"
#include "support/AllocationCount.h"
#include "support/LiveRun.h"
#include "support/Ratios.h"

namespace {

constexpr std::size_t kCopiesAFrame = 60;

template <class CopyOf>
void BulletCopies(benchmark::State& state, CopyOf&& copyOf) {
  LiveRun run;
  for (int i = 0; i < 120; ++i) run.Frame();  // the run settled, every list at its size
  const platform::SceneObject& bullet = *platform::Find("Gun/Bullet");
  const glm::vec3 tip = platform::Find("Player/Body/HandRight/GunTip")->GetTransform().Position();
  platform::World& world = run.Engine().world;
  auto shoot = [&] {
    platform::SceneObject& shot = copyOf(bullet, tip);
    shot.SetActive(true);
    shot.RequireComponent<platform::RigidBody>().velocity = {24, 0, 0};
    platform::Destroy(shot);
  };
  // A pool's first copies are new trees.
  for (std::size_t i = 0; i < kCopiesAFrame; ++i) shoot();
  run.Frame();
  std::size_t allocations = 0, copies = 0;
  for (auto _ : state) {
    const std::size_t before = AllocationCount();
    shoot();
    const bool lastOfFrame = ++copies % kCopiesAFrame == 0;
    if (lastOfFrame) world.DestroyPending();
    allocations += AllocationCount() - before;
    if (!lastOfFrame) continue;
    state.PauseTiming();
    run.Frame();
    state.ResumeTiming();
  }
  state.counters["allocs/copy"] = static_cast<double>(allocations) / static_cast<double>(copies);
}

void PlainBulletCopy(benchmark::State& state) {
  BulletCopies(state, [](const platform::SceneObject& bullet, glm::vec3 at) -> platform::SceneObject& {
    return platform::Copy(bullet, at, glm::quat(1, 0, 0, 0));
  });
}

void PooledBulletCopy(benchmark::State& state) {
  platform::CopyPool pool;
  BulletCopies(state, [&pool](const platform::SceneObject& bullet, glm::vec3 at) -> platform::SceneObject& {
    return pool.Copy(bullet, at, glm::quat(1, 0, 0, 0));
  });
}

BENCHMARK(PlainBulletCopy);
BENCHMARK(PooledBulletCopy);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarks(argc, argv, {{"one bullet copy: time, pooled / plain", "PooledBulletCopy", "PlainBulletCopy", 0.0}});
}
