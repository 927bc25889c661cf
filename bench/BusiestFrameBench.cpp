// The busiest frame: a live run with N flying enemies, N bullets crossing them and a looping particle
// system for every ten enemies, besides the scene's own interface, at N = 10, 100 and 1000. Undrawn,
// and drawn into one pixel (the engine's share of drawing: batching every shape and glyph). The
// ratios state the growth: ten times the crowd should cost at most ten times as much.
//
// Bosses join when they exist in the game; until then the crowd has none.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "platform/object/Copy.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShapeRenderer.h"
#include "support/LiveRun.h"
#include "support/Ratios.h"

namespace {

constexpr int kColumns = 80;  // rows of 80 from high in the sky down, none lower than the player's head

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

}  // namespace

int main(int argc, char** argv) {
  const std::string undrawn = "BusiestFrameUndrawn/";
  const std::string drawn = "BusiestFrameDrawn/";
  return RunBenchmarks(argc, argv,
                       {{"busiest frame undrawn, 100 / 10", undrawn + "100/iterations:1200", undrawn + "10/iterations:1200", 10.0},
                        {"busiest frame undrawn, 1000 / 100", undrawn + "1000/iterations:1200", undrawn + "100/iterations:1200", 10.0},
                        {"busiest frame drawn into one pixel, 100 / 10", drawn + "100/iterations:600", drawn + "10/iterations:600", 10.0},
                        {"busiest frame drawn into one pixel, 1000 / 100", drawn + "1000/iterations:600", drawn + "100/iterations:600", 10.0}});
}
