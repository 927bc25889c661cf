/*
 * Moves a segment's enemy away from home while `move` is set, and puts it back when it is switched
 * on or off or leaves the view. The visibility triggers, reachable by their bound names, set and
 * clear that flag for the frame step to read. Positions are local, so the movement stays relative
 * to the segment.
 */
#include "world/GroundEnemyController.h"

#include "enemies/EnemySpawner.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Bind.h"
#include "platform/render/Animator.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "ui/SoundManager.h"

namespace {

constexpr size_t kLegCount = 4;
constexpr float kLegImpulse = 5, kLegSpin = 12;

}  // namespace

void GroundEnemyController::Bind() {
  using G = GroundEnemyController;
  platform::BindComponent<G>("GroundEnemyController")
      .Field("type", &G::type)
      // Data files name the component with "type", so they give this field as "kind".
      .Field("kind", &G::type)
      .Field("move", &G::move)
      .Field("moveSpeed", &G::moveSpeed)
      .Field("maxMoveRange", &G::maxMoveRange)
      .Field("initailPosition", &G::initailPosition)
      .Field("legs", &G::legs)
      .Operation<&G::Trigger_OnBecameVisible>("Trigger_OnBecameVisible")
      .Operation<&G::Trigger_OnBecameInvisible>("Trigger_OnBecameInvisible")
      .Operation<&G::ExecuteDeath>("ExecuteDeath");
}

// Overwrites whatever the data gave this field; each later GoHome returns here.
void GroundEnemyController::OnCreate() { initailPosition = GetTransform().LocalPosition(); }

void GroundEnemyController::OnEnable() { GoHome(); }

void GroundEnemyController::OnDisable() {
  // Cleared so that an enemy switched on again waits at home until it is next seen.
  move = false;
  GoHome();
  if (EnemySpawner::Instance) EnemySpawner::Instance->RemoveFromVisibleEmenies(&GetObject());
}

void GroundEnemyController::GoHome() const { GetTransform().SetLocalPosition(initailPosition); }

void GroundEnemyController::OnFrame() {
  if (!move) return;
  platform::Transform& transform = GetTransform();
  glm::vec3 at = transform.LocalPosition();
  const float step = moveSpeed * platform::Clock::FrameDelta();
  // The bound is tested before the step, so the last step may pass it by one frame's movement.
  if (type == kWalksLeft && at.x > initailPosition.x - maxMoveRange) at.x -= step;
  // With home at y -3 and a range of 4 it climbs while y is below 1.
  if (type == kRises && at.y < initailPosition.y + maxMoveRange) at.y += step;
  transform.SetLocalPosition(at);
}

void GroundEnemyController::Trigger_OnBecameVisible() {
  move = true;
  if (SoundManager::Instance) SoundManager::Instance->PlaySound(SoundTable::GENEMY_CHARGE);
  EnemySpawner::Instance->AddToVisibleEnemies(&GetObject());
}

void GroundEnemyController::Trigger_OnBecameInvisible() {
  move = false;
  GoHome();
  GetObject().SetActive(false);
}

void GroundEnemyController::ExecuteDeath() {
  GetObject().Child(0).RequireComponent<platform::Animator>().Play("SpiderMonsterDie");
  // Needs at least four legs, since `at` throws on a shorter list; further entries are left alone.
  for (size_t i = 0; i < kLegCount; ++i) {
    auto& leg = legs.at(i)->RequireComponent<platform::RigidBody>();
    const glm::vec3 direction(platform::Random::Range(-1.0f, 1.0f), 1, 0);
    leg.isKinematic = false;
    leg.WakeUp();
    // A random x of 0.5 gives an impulse of (2.5, 5, 0) and a spin of -6; y is fixed, so each leg
    // is thrown upwards.
    leg.AddImpulse(direction * kLegImpulse);
    // The plane has one axis to spin about, the view axis: the leg tumbles the way it is thrown.
    leg.AddTorqueImpulse(-direction.x * kLegSpin);
    leg.useGravity = true;
  }
}
