// EnemySpawner's meteor shower: one meteor at a time, launched every period from a random place above
// the play field at the player's column, with a warning during the last two seconds.

#include "common/CollisionTags.h"
#include "core/GameController.h"
#include "enemies/EnemySpawner.h"
#include "platform/object/Copy.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "ui/MenuManager.h"
#include "world/GroundController.h"

namespace {

constexpr float kWarningSeconds = 2;
constexpr float kLaunchImpulse = 5;
// The player's column, where every meteor is aimed.
constexpr glm::vec3 kTarget{0, 1, 0};

}  // namespace

void EnemySpawner::RunMeteorShower() {
  const bool inFlight = MeteorInFlight();
  if (game->paused) {
    if (moveEnemy && inFlight) meteor->RequireComponent<platform::RigidBody>().Sleep();
    return;
  }
  if (!moveEnemy) return;
  if (!inFlight) {
    if (platform::Clock::SinceSceneLoad() - lastShowerTime > meteorShowerTime - kWarningSeconds)
      game->menuManager->ShowTauntMessage("METEOR INCOMING!");
    if (platform::Clock::SinceSceneLoad() - lastShowerTime > meteorShowerTime) {
      lastShowerTime = platform::Clock::SinceSceneLoad();
      SpawnMeteor();
    }
  }
  if (MeteorInFlight()) {
    // After a pause the meteor was held asleep: it goes on with the same push as at its launch.
    auto& body = meteor->RequireComponent<platform::RigidBody>();
    if (body.IsSleeping()) {
      body.WakeUp();
      PushMeteor();
    }
  }
}

// A dying meteor is switched off at once and goes at the end of the frame: off counts as gone.
bool EnemySpawner::MeteorInFlight() const { return meteor && meteor->ActiveSelf(); }

void EnemySpawner::SpawnMeteor() {
  platform::Transform& point = meteorSpawnPoint->GetTransform();
  const float x = platform::Random::Range(ground->bottomLeft.x, ground->bottomRight.x);
  point.SetPosition({x, point.Position().y, 0});
  const platform::Camera* camera = platform::Camera::Main();
  if (!camera) throw platform::MissingReference("no main camera to turn the meteor's spawn point by");
  point.LookAt(kTarget, camera->GetTransform().Forward());

  platform::SceneObject& copy = platform::Copy(*meteorTemplate, point.Position(), glm::quat(1, 0, 0, 0), &GetObject());
  copy.name = CollisionTags::kMeteorName;
  copy.SetActive(true);
  // Listed as on screen from the start, so that a bullet or the bomb can reach it at once.
  activeEnemies.push_back({1, &copy});
  AddToVisibleEnemies(&copy);
  meteor = &copy;
  PushMeteor();
}

void EnemySpawner::PushMeteor() const {
  const glm::vec3 push = kLaunchImpulse * meteorSpawnPoint->GetTransform().Forward();
  meteor->RequireComponent<platform::RigidBody>().AddImpulse(push);
}
