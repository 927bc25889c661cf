/*
 * Turns a flyer's visibility events into entries in the spawner's screen list and switches its box
 * collider along with them. Projectile messages lead only to the hurt flash. That flash runs as a
 * routine holding a reference to this component's flag, which blocks a second start until the
 * routine clears it.
 */
#include "enemies/FlyingEnemyController.h"

#include "common/CollisionTags.h"
#include "enemies/EnemySpawner.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/reflect/Bind.h"

void FlyingEnemyController::Bind() {
  using F = FlyingEnemyController;
  using CommonObjectModel::CollisionMessage;
  platform::BindComponent<F>("FlyingEnemyController")
      .Field("isDamageAnimationGoing", &F::isDamageAnimationGoing)
      .Field("bodyParts", &F::bodyParts)
      .Operation<&F::Trigger_OnBecameVisible>("Trigger_OnBecameVisible")
      .Operation<&F::Trigger_OnBecameInvisible>("Trigger_OnBecameInvisible")
      .Operation<static_cast<void (F::*)(std::string_view)>(&F::OnGameObjectCollision)>("OnGameObjectCollision")
      .Operation<static_cast<void (F::*)(const CollisionMessage&)>(&F::OnGameObjectCollision)>("OnGameObjectCollision")
      .Operation<&F::AnimateHurt>("AnimateHurt")
      .Operation<&F::ChangeBodyPartsTint>("ChangeBodyPartsTint");
}

void FlyingEnemyController::Trigger_OnBecameVisible() {
  EnemySpawner::Instance->AddToVisibleEnemies(&GetObject());
  SetTouchable(true);
}

void FlyingEnemyController::Trigger_OnBecameInvisible() {
  EnemySpawner::Instance->RemoveFromVisibleEmenies(&GetObject());
  SetTouchable(false);
}

void FlyingEnemyController::SetTouchable(bool touchable) const {
  GetObject().RequireComponent<platform::BoxCollider>().SetEnabled(touchable);
}

// Text messages are ignored; Bind's casts tell this overload from the next, as both are bound
// under one name.
void FlyingEnemyController::OnGameObjectCollision(std::string_view) {}

void FlyingEnemyController::OnGameObjectCollision(const CommonObjectModel::CollisionMessage& cm) {
  if (cm.colliderName == CollisionTags::kProjectile) AnimateHurt();
}

void FlyingEnemyController::AnimateHurt() {
  // A hit during a flash is dropped, not queued: two hits 0.2 s apart show one flash.
  if (isDamageAnimationGoing) return;
  isDamageAnimationGoing = true;
  StartRoutine(HurtFlash(bodyParts, isDamageAnimationGoing), "HurtFlash");
}

// The leading :: reaches the free function; without it the name would find this one-argument
// method and not compile.
void FlyingEnemyController::ChangeBodyPartsTint(platform::Color c) const { ::ChangeBodyPartsTint(bodyParts, c); }
