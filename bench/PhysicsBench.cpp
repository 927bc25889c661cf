// What the engine's physics tick (the OnPhysicsTick pass and PhysicsWorld::Step: sync, push, Box2D's
// step, pull, reports) costs against bare Box2D stepping a copy of the same bodies: 200 boxes piled on
// the ground (Box2D's contacts dominate), 200 boxes flying apart without gravity, as enemies and
// bullets do (the engine's own share shows most), and the gameplay scene of a live run (few bodies, many
// static colliders, so the engine's per-collider sync shows).

#include <box2d/box2d.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "GameTypes.h"
#include "platform/app/Engine.h"
#include "platform/base/BuildSettings.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "support/LiveRun.h"
#include "support/Ratios.h"

namespace {

constexpr int kColumns = 20, kRows = 10;
constexpr int kSettleSteps = 300;

enum Crowd { kPiled = 0, kFlying = 1, kGameplay = 2 };

std::unique_ptr<platform::Engine> CrowdedEngine(Crowd crowd) {
  BindGameTypes();
  platform::EngineOptions options;
  options.assets = platform::BuildSettings::kDefaultAssetRoot;
  options.settingsFile = std::filesystem::temp_directory_path() / "emberline-bench-settings.json";
  auto engine = std::make_unique<platform::Engine>(options);
  platform::SceneObject& ground = engine->world.CreateObject("Ground");
  ground.GetTransform().SetLocalPosition({0, -1, 0});
  ground.AddComponent<platform::BoxCollider>().size = {100, 1, 1};
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      platform::SceneObject& box = engine->world.CreateObject("Box");
      const float spacing = crowd == kPiled ? 1.1f : 3.0f;
      box.GetTransform().SetLocalPosition({1.5f * static_cast<float>(column - kColumns / 2), spacing * row, 0});
      auto& body = box.AddComponent<platform::RigidBody>();
      box.AddComponent<platform::BoxCollider>();
      if (crowd == kFlying) {
        body.useGravity = false;
        body.velocity = {0.5f, 0.1f * static_cast<float>(row), 0};
      }
    }
  }
  for (int step = 0; step < kSettleSteps; ++step) engine->PhysicsTick();
  return engine;
}

// The same bodies, shapes, masses and velocities in a world of their own, stepped as PhysicsWorld does.
std::unique_ptr<b2World> CopyOf(const b2World& original) {
  auto copy = std::make_unique<b2World>(original.GetGravity());
  copy->SetAllowSleeping(false);
  for (const b2Body* body = original.GetBodyList(); body; body = body->GetNext()) {
    b2BodyDef definition;
    definition.type = body->GetType();
    definition.position = body->GetPosition();
    definition.angle = body->GetAngle();
    definition.linearVelocity = body->GetLinearVelocity();
    definition.angularVelocity = body->GetAngularVelocity();
    definition.gravityScale = body->GetGravityScale();
    definition.fixedRotation = body->IsFixedRotation();
    b2Body* made = copy->CreateBody(&definition);
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      b2FixtureDef shape;
      shape.shape = fixture->GetShape();
      shape.density = fixture->GetDensity();
      shape.friction = fixture->GetFriction();
      shape.restitution = fixture->GetRestitution();
      shape.isSensor = fixture->IsSensor();
      shape.filter = fixture->GetFilterData();
      made->CreateFixture(&shape);
    }
    b2MassData mass;
    body->GetMassData(&mass);
    made->SetMassData(&mass);
  }
  return copy;
}

// The engine of a crowd, or of a live run two seconds in.
struct Measured {
  explicit Measured(Crowd crowd) {
    if (crowd != kGameplay) {
      crowded = CrowdedEngine(crowd);
      return;
    }
    run = std::make_unique<LiveRun>();
    for (int frame = 0; frame < 120; ++frame) run->Frame();
  }
  platform::Engine& Engine() { return crowded ? *crowded : run->Engine(); }
  std::unique_ptr<platform::Engine> crowded;
  std::unique_ptr<LiveRun> run;
};

void EngineTick(benchmark::State& state) {
  Measured measured(static_cast<Crowd>(state.range(0)));
  for (auto _ : state) measured.Engine().PhysicsTick();
}
BENCHMARK(EngineTick)->Unit(benchmark::kMicrosecond)->Arg(kPiled)->Arg(kFlying)->Arg(kGameplay);

void BareBox2D(benchmark::State& state) {
  Measured measured(static_cast<Crowd>(state.range(0)));
  auto bare = CopyOf(measured.Engine().physics.Simulation());
  const float step = static_cast<float>(measured.Engine().project.physicsStep);
  for (auto _ : state) bare->Step(step, 8, 3);  // PhysicsWorld's iterations
}
BENCHMARK(BareBox2D)->Unit(benchmark::kMicrosecond)->Arg(kPiled)->Arg(kFlying)->Arg(kGameplay);

}  // namespace

int main(int argc, char** argv) {
  return RunBenchmarks(argc, argv,
                       {{"physics tick / bare Box2D, 200 piled boxes", "EngineTick/0", "BareBox2D/0", 1.3},
                        {"physics tick / bare Box2D, 200 flying boxes", "EngineTick/1", "BareBox2D/1", 1.3},
                        {"physics tick / bare Box2D, the gameplay scene", "EngineTick/2", "BareBox2D/2", 1.3}});
}
