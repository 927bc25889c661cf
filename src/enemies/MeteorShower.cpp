// EnemySpawner's meteor shower: one meteor at a time, launched every period from a random place above
// the play field at the player's column, with a warning during the last two seconds; the place is
// chosen when the warning starts, so that a marker can show where the meteor will come into view.

#include <algorithm>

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
// The marker sits this far inside the top edge, so that it is whole in view.
constexpr float kMarkerInset = 0.7f;

}  // namespace

void EnemySpawner::RunMeteorShower() {
  ShowMeteorMarker();
  const bool inFlight = MeteorInFlight();
  if (game->paused) {
    if (moveEnemy && inFlight) meteor->RequireComponent<platform::RigidBody>().Sleep();
    return;
  }
  if (!moveEnemy) return;
  if (!inFlight) {
    if (platform::Clock::SinceSceneLoad() - lastShowerTime > meteorShowerTime - kWarningSeconds) {
      game->menuManager->ShowTauntMessage("METEOR INCOMING!");
      if (!meteorAimed_) AimMeteor();
    }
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

void EnemySpawner::AimMeteor() {
  platform::Transform& point = meteorSpawnPoint->GetTransform();
  const float x = platform::Random::Range(ground->bottomLeft.x, ground->bottomRight.x);
  const glm::vec3 start{x, point.Position().y, 0};
  point.SetPosition(start);
  const platform::Camera* camera = platform::Camera::Main();
  if (!camera) throw platform::MissingReference("no main camera to turn the meteor's spawn point by");
  point.LookAt(kTarget, camera->GetTransform().Forward());
  meteorAimed_ = true;
  if (!meteorMarker) return;
  // Where the straight flight from the start to the target crosses the top edge.
  const float top = ground->topLeft.y - kMarkerInset;
  const float along = start.y > kTarget.y ? std::clamp((start.y - top) / (start.y - kTarget.y), 0.0f, 1.0f) : 0.0f;
  meteorMarker->GetTransform().SetPosition({start.x + (kTarget.x - start.x) * along, top, 0});
  ShowMeteorMarker();
}

void EnemySpawner::ForgetMeteorAim() {
  meteorAimed_ = false;
  ShowMeteorMarker();
}

// While a meteor is aimed and the run goes on: not over a menu, not in the ending.
void EnemySpawner::ShowMeteorMarker() const {
  if (meteorMarker) meteorMarker->SetActive(meteorAimed_ && moveEnemy && !game->paused);
}

void EnemySpawner::SpawnMeteor() {
  if (!meteorAimed_) AimMeteor();
  ForgetMeteorAim();
  platform::Transform& point = meteorSpawnPoint->GetTransform();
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
