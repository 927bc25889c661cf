// A component type that resets itself for reuse (declares ResetForReuse) keeps its object across lives
// in a pool: every private member it does not put back carries over from the last life. Each such type
// is watched here through what the game can see of it, frame by frame, on a copy from the pool beside a
// fresh copy of the same template.

#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "enemies/FlyingEnemyController.h"
#include "platform/object/CopyPool.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/reflect/Registry.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "support/CaseName.h"
#include "support/GameplayScene.h"

namespace {

using platform::Component;
using platform::SceneObject;

std::string Number(float value) { return platform::FormatFloat(value); }

std::string Text(const platform::Bounds& bounds) {
  return "(" + Number(bounds.min.x) + " " + Number(bounds.min.y) + " " + Number(bounds.max.x) + " " + Number(bounds.max.y) + ")";
}

// What the game sees of a drawable's own state.
std::string DrawableState(const platform::Drawable& drawable) {
  platform::Bounds bounds;
  const bool drawn = drawable.WorldBounds(bounds);
  return std::string(drawable.IsVisible() ? "visible " : "unseen ") +
         (drawn ? Text(bounds) : "nothing");
}

// The Box2D shapes made for the collider.
std::string ColliderState(const platform::Collider& collider) {
  b2World& physics = platform::PhysicsWorld::Current().Simulation();
  std::ostringstream text;
  for (b2Body* body = physics.GetBodyList(); body; body = body->GetNext())
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      if (fixture->GetUserData().pointer != reinterpret_cast<std::uintptr_t>(&collider)) continue;
      const b2AABB box = fixture->GetAABB(0);
      text << (fixture->IsSensor() ? "sensor " : "solid ") << Number(box.lowerBound.x) << " " << Number(box.lowerBound.y)
           << " " << Number(box.upperBound.x) << " " << Number(box.upperBound.y) << "; ";
    }
  return text.str();
}

// Each type that resets itself, and how its state shows. A type with no state of its own beyond its
// bound fields says so with an empty description.
const std::map<std::string, std::function<std::string(Component&)>, std::less<>>& StateOfResettingTypes() {
  static const std::map<std::string, std::function<std::string(Component&)>, std::less<>> states{
      {"BoxCollider",
       [](Component& c) {
         auto& box = static_cast<platform::BoxCollider&>(c);
         return ColliderState(box) + Text(box.Bounds());
       }},
      {"ShapeRenderer", [](Component& c) { return DrawableState(static_cast<platform::Drawable&>(c)); }},
      {"ParticleSystem",
       [](Component& c) {
         auto& system = static_cast<platform::ParticleSystem&>(c);
         std::ostringstream text;
         text << DrawableState(system) << (system.IsPlaying() ? " playing" : " stopped")
              << (system.IsEmitting() ? " emitting " : " quiet ") << system.ParticleCount() << " of " << system.PoolSize();
         for (int i = 0; i < system.ParticleCount(); ++i) {
           const platform::ParticleSystem::Particle& particle = system.Particles()[i];
           text << " " << Number(particle.position.x) << "," << Number(particle.position.y) << "," << Number(particle.age);
         }
         return text.str();
       }},
      {"Animator",
       [](Component& c) {
         auto& animator = static_cast<platform::Animator&>(c);
         std::ostringstream text;
         text << animator.PlayCount() << " plays;";
         // The pose it gave the parts below it.
         const SceneObject& object = animator.GetObject();
         for (size_t i = 0; i < object.ChildCount(); ++i) {
           const platform::Transform& part = object.Child(i).GetTransform();
           text << " " << Number(part.LocalPosition().x) << "," << Number(part.LocalPosition().y) << ","
                << Number(part.LocalRotation().z) << "," << Number(part.LocalScale().x);
         }
         return text.str();
       }},
      {"FlyingEnemyController", [](Component&) { return std::string(); }},
      {"VisibleTrigger", [](Component&) { return std::string(); }},
      {"CollisionMessageHandler", [](Component&) { return std::string(); }},
  };
  return states;
}

// Every component of the tree in order, with its bound fields and, for a type that resets itself, its
// state: "Path Type field=value ... | state".
std::vector<std::string> Describe(SceneObject& object) {
  std::vector<std::string> lines;
  for (const auto& component : object.Components()) {
    const platform::ComponentType& type = component->Type();
    std::ostringstream line;
    line << object.Path() << " " << type.Name();
    for (const platform::FieldDesc& field : *type.Fields())
      line << " " << field.name << "=" << field.type->Get(field.address(type.Data(*component))).ToString();
    if (type.ResetsItself()) line << " | " << StateOfResettingTypes().find(type.Name())->second(*component);
    lines.push_back(line.str());
  }
  for (size_t i = 0; i < object.ChildCount(); ++i)
    for (std::string& line : Describe(object.Child(i))) lines.push_back(std::move(line));
  return lines;
}

// Types in the tree that reset themselves.
void CollectResetting(const SceneObject& object, std::set<std::string>& names) {
  for (const auto& component : object.Components())
    if (component->Type().ResetsItself()) names.insert(component->Type().Name());
  for (size_t i = 0; i < object.ChildCount(); ++i) CollectResetting(object.Child(i), names);
}

struct PooledCase {
  const char* name;
  const char* templatePath;
  // Stirs the first copy's private state in the middle of its life.
  std::function<void(SceneObject&)> use;
};

const PooledCase kCases[] = {
    {"Demon", "EnemyTemplates/Demon",
     [](SceneObject& copy) {
       copy.RequireComponent<FlyingEnemyController>().AnimateHurt();  // its flash is cut short by the end
       copy.GetTransform().SetLocalScale({-1, 1, 1});
     }},
    {"Wisp", "EnemyTemplates/Wisp", [](SceneObject& copy) { copy.RequireComponent<FlyingEnemyController>().AnimateHurt(); }},
    {"Meteor", "EnemyTemplates/FallingRock", [](SceneObject&) {}},
    {"Bullet", "Gun/Bullet", [](SceneObject& copy) { copy.GetTransform().SetLocalPosition({0, 20, 0}); }},
};

class PooledResetTest : public test::GameplayScene, public ::testing::WithParamInterface<PooledCase> {};

// The descriptions of a copy's first frames, from its activation on.
std::vector<std::vector<std::string>> Life(SceneObject& copy, test::TestEngine& harness) {
  std::vector<std::vector<std::string>> frames;
  copy.SetActive(true);
  for (int frame = 0; frame < 40; ++frame) {
    frames.push_back(Describe(copy));
    harness.Frames(1);
  }
  platform::Destroy(copy);
  harness.Frames(1);
  return frames;
}

// A copy from the pool, after a first life, looks to the game frame by frame as a fresh copy does. The
// copies live one after the other in the same place, the scene around them standing still (no run).
TEST_P(PooledResetTest, APooledCopyLivesAsAFreshCopy) {
  const PooledCase& row = GetParam();
  const SceneObject& original = *platform::Find(row.templatePath);
  platform::CopyPool pool;
  const glm::vec3 at{-4, 5, 0};
  const glm::quat upright(1, 0, 0, 0);
  SceneObject& first = pool.Copy(original, at, upright);
  first.SetActive(true);
  harness.Frames(20);
  row.use(first);
  harness.Frames(10);
  platform::Destroy(first);
  harness.Frames(1);
  ASSERT_EQ(pool.ParkedCount(), 1u);

  const auto expected = Life(platform::Copy(original, at, upright), harness);
  SceneObject& pooled = pool.Copy(original, at, upright);
  ASSERT_EQ(pool.ParkedCount(), 0u);
  const auto seen = Life(pooled, harness);
  for (size_t frame = 0; frame < seen.size(); ++frame) {
    ASSERT_EQ(seen[frame].size(), expected[frame].size());
    for (size_t i = 0; i < seen[frame].size(); ++i) ASSERT_EQ(seen[frame][i], expected[frame][i]) << "frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Templates, PooledResetTest, ::testing::ValuesIn(kCases), test::CaseName());

// Every type that resets itself is described above and met in one of the pooled templates, so that a
// type added with an empty reset is caught by the test above.
class ResettingTypesTest : public test::GameplayScene {};

TEST_F(ResettingTypesTest, EachIsWatchedOnAPooledTemplate) {
  std::set<std::string> resetting, met;
  for (const auto& [name, type] : platform::Registry::Instance().Components())
    if (type->ResetsItself()) resetting.insert(name);
  std::set<std::string> described;
  for (const auto& [name, state] : StateOfResettingTypes()) described.insert(name);
  EXPECT_EQ(resetting, described);
  for (const PooledCase& row : kCases) CollectResetting(*platform::Find(row.templatePath), met);
  EXPECT_EQ(met, described);
}

}  // namespace
