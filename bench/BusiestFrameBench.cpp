// The busiest frame: a live run with N flying enemies, N bullets crossing them and a looping particle
// system for every ten enemies, besides the scene's own interface, at N = 10, 100 and 1000. Undrawn,
// and drawn into one pixel (the engine's share of drawing: batching every shape and glyph). The
// ratios state the growth: ten times the crowd should cost at most ten times as much.
//
// Then the same crowds played by the game itself: the spawner's cap raised and kept full of real flying
// enemies while the player aims up into them with the multishot on, so that every frame has bullets
// hitting, enemies dying with their bursts and new ones coming; quiet frames (nothing copied or
// destroyed) are counted apart, with their allocations.
//
// Bosses join when they exist in the game; until then the crowd has none.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "core/GameController.h"
#include "enemies/EnemySpawner.h"
#include "platform/audio/AudioSource.h"
#include "platform/gui/StickPointer.h"
#include "platform/object/Copy.h"
#include "platform/object/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShapeRenderer.h"
#include "player/GunController.h"
#include "support/AllocationCount.h"
#include "support/LiveRun.h"
#include "support/Ratios.h"
#include "ui/SoundManager.h"

namespace {

constexpr int kColumns = 80;  // rows of 80 from high in the sky down, none lower than the player's head
// Each spawn routine brings one enemy a frame; enough of them outrun the deaths.
constexpr int kEnemiesPerRoutine = 250;
constexpr int kMostFillFrames = 60 * 120;

glm::vec3 Place(int index, float spacing, float top) {
  const int column = index % kColumns, row = index / kColumns;
  return {spacing * static_cast<float>(column - kColumns / 2), top - spacing * static_cast<float>(row), 0.0f};
}

void AddCrowd(LiveRun& run, int count) {
  platform::Engine& engine = run.Engine();
  const platform::SceneObject* enemy = engine.templates.Get("Enemy");
  for (int i = 0; i < count; ++i) {
    platform::SceneObject& copy = platform::Copy(*enemy, Place(i, 1.25f, 18.0f), glm::quat(1, 0, 0, 0));
    copy.AddComponent<platform::ShapeRenderer>().art = "flyer_body";

    platform::SceneObject& bullet = engine.world.CreateObject("Bullet");
    bullet.tag = "Projectile";
    bullet.GetTransform().SetLocalPosition(Place(i, 1.25f, 17.6f) + glm::vec3(0.6f, 0.0f, 0.0f));
    auto& body = bullet.AddComponent<platform::RigidBody>();
    body.useGravity = false;
    body.velocity = {0.3f, 0.0f, 0.0f};
    auto& box = bullet.AddComponent<platform::BoxCollider>();
    box.size = {0.3f, 0.3f, 0.3f};
    box.isTrigger = true;
    box.layer = "Projectile";
    bullet.AddComponent<platform::ShapeRenderer>().art = "bolt_spark";

    if (i % 10 != 0) continue;
    auto& sparks = copy.AddComponent<platform::ParticleSystem>();
    sparks.looping = true;
    sparks.emissionRate = 20.0f;
    sparks.maxParticles = 32;
    sparks.Play();
  }
}

void BusiestFrame(benchmark::State& state, bool drawn) {
  LiveRun run;
  AddCrowd(run, static_cast<int>(state.range(0)));
  SDL_Surface* picture = drawn ? SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
  platform::SetRenderHints();
  SDL_Renderer* software = picture ? SDL_CreateSoftwareRenderer(picture) : nullptr;
  run.Engine().renderer.SetTarget(software);
  for (int frame = 0; frame < 60; ++frame) run.Frame();  // every copy entered and started
  for (auto _ : state) run.Frame();
  run.Engine().renderer.SetTarget(nullptr);
  if (software) SDL_DestroyRenderer(software);
  if (picture) SDL_FreeSurface(picture);
  state.counters["components"] = static_cast<double>(run.Engine().world.ComponentCount());
  if (!run.StillRunning()) state.SkipWithError("the player is no longer running");
}

void BusiestFrameUndrawn(benchmark::State& state) { BusiestFrame(state, false); }
void BusiestFrameDrawn(benchmark::State& state) { BusiestFrame(state, true); }
BENCHMARK(BusiestFrameUndrawn)->Unit(benchmark::kMicrosecond)->Iterations(1200)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BusiestFrameDrawn)->Unit(benchmark::kMicrosecond)->Iterations(600)->Arg(10)->Arg(100)->Arg(1000);

void BusiestFramePlayed(benchmark::State& state) {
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
  // Every death, by a bullet or a touch, plays a burst of the pool.
  auto bursts = [&] {
    int played = 0;
    for (const auto& burst : spawner.enemiDieParticles)
      played += burst->RequireComponent<platform::ParticleSystem>().playCount;
    return played;
  };
  const int burstsBefore = bursts();
  const int shotDownBefore = game.soundManager->enemyDie->playCount;
  const platform::World& world = run.Engine().world;
  double enemies = 0, bullets = 0, allocations = 0, quietFrames = 0, quietAllocations = 0;
  for (auto _ : state) {
    const platform::WorldWork before = world.Work();
    const std::size_t allocationsBefore = AllocationCount();
    run.Frame();
    const auto allocated = static_cast<double>(AllocationCount() - allocationsBefore);
    const platform::WorldWork after = world.Work();
    // A quiet frame copies and destroys nothing: no volley, no death, no spawn.
    if (after.objectsEntered == before.objectsEntered && after.objectsDestroyed == before.objectsDestroyed) {
      quietFrames += 1;
      quietAllocations += allocated;
    }
    allocations += allocated;
    enemies += static_cast<double>(spawner.activeEnemies.size());
    bullets += static_cast<double>(gun.bullets.size());
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["enemies"] = enemies / frames;
  state.counters["bullets"] = bullets / frames;
  state.counters["deaths/s"] = static_cast<double>(bursts() - burstsBefore) / (frames / 60);
  const int shotDown = game.soundManager->enemyDie->playCount - shotDownBefore;
  state.counters["shot down/s"] = static_cast<double>(shotDown) / (frames / 60);
  state.counters["allocations/frame"] = allocations / frames;
  state.counters["quiet frames"] = quietFrames;
  state.counters["allocations/quiet frame"] = quietFrames > 0 ? quietAllocations / quietFrames : 0.0;
  state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  if (!run.StillRunning()) state.SkipWithError("the player is no longer running");
}
BENCHMARK(BusiestFramePlayed)->Unit(benchmark::kMicrosecond)->Iterations(1200)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace

int main(int argc, char** argv) {
  const std::string undrawn = "BusiestFrameUndrawn/";
  const std::string drawn = "BusiestFrameDrawn/";
  const std::string played = "BusiestFramePlayed/";
  return RunBenchmarks(argc, argv,
                       {{"busiest frame undrawn, 100 / 10", undrawn + "100/iterations:1200", undrawn + "10/iterations:1200", 10.0},
                        {"busiest frame undrawn, 1000 / 100", undrawn + "1000/iterations:1200", undrawn + "100/iterations:1200", 10.0},
                        {"busiest frame drawn into one pixel, 100 / 10", drawn + "100/iterations:600", drawn + "10/iterations:600", 10.0},
                        {"busiest frame drawn into one pixel, 1000 / 100", drawn + "1000/iterations:600", drawn + "100/iterations:600", 10.0},
                        {"busiest frame played by the game, 100 / 10", played + "100/iterations:1200", played + "10/iterations:1200", 10.0},
                        {"busiest frame played by the game, 1000 / 100", played + "1000/iterations:1200", played + "100/iterations:1200", 10.0}});
}
