/*
 * Fires pooled bullets on the frame tick and sweeps spent ones on the physics tick. Each frame
 * MayFire weighs the game's state, the aim and the time since the last volley; a shot is then
 * copied, set flying and added to `bullets`. The tips come from PlayerBodyDecorator's physics
 * tick, so that must have run before the first volley. A collision only destroys a bullet, and its
 * emptied entry leaves the list at a later sweep.
 */
#include "player/GunController.h"

#include <algorithm>

#include "common/CollisionTags.h"
#include "common/PlayerState.h"
#include "core/GameController.h"
#include "platform/object/SceneObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Bind.h"
#include "platform/time/Clock.h"
#include "player/PlayerBodyDecorator.h"
#include "world/GroundController.h"

void GunController::Bind() {
  using G = GunController;
  using CommonObjectModel::CollisionMessage;
  platform::BindComponent<G>("GunController")
      .Field("bullet", &G::bullet)
      .Field("gunTip", &G::gunTip)
      .Field("game", &G::game)
      .Field("bullets", &G::bullets)
      .Field("ground", &G::ground)
      .Field("fireSpeed", &G::fireSpeed)
      .Field("lastFireTime", &G::lastFireTime)
      .Field("bulletSpeed", &G::bulletSpeed)
      .Field("pbd", &G::pbd)
      .Field("gunTipShotgun1", &G::gunTipShotgun1)
      .Field("gunTipShotgun2", &G::gunTipShotgun2)
      .Operation<&G::FireBullet>("FireBullet")
      .Operation<&G::CleanProjectiles>("CleanProjectiles")
      .Operation<static_cast<void (G::*)(std::string_view)>(&G::OnGameObjectCollision)>("OnGameObjectCollision")
      .Operation<static_cast<void (G::*)(const CollisionMessage&)>(&G::OnGameObjectCollision)>("OnGameObjectCollision");
}

void GunController::OnFrame() {
  if (!MayFire()) return;
  FireBullet();
  // Counted from now, not from when the volley was due, so a long frame is followed by no burst of
  // catch-up volleys.
  lastFireTime = platform::Clock::SinceSceneLoad();
}

bool GunController::MayFire() const {
  const GameController& controller = *game;
  return OnTheMove(controller.playerState) && !controller.paused && pbd->joystickAimed && !controller.isEndgame &&
         platform::Clock::SinceSceneLoad() >= lastFireTime + fireSpeed;
}

void GunController::FireBullet() {
  FireAlong(*gunTip);
  if (!game->isShotGunON) return;
  FireAlong(*gunTipShotgun1);
  FireAlong(*gunTipShotgun2);
}

void GunController::FireAlong(const platform::SceneObject& direction) {
  // Side bullets start at the main tip too; only their direction differs. The quaternion takes w
  // first, so this is no rotation.
  platform::SceneObject& shot = shotPool_.Copy(*bullet, gunTip->GetTransform().Position(), glm::quat(1, 0, 0, 0));
  shot.SetActive(true);
  shot.RequireComponent<platform::RigidBody>().velocity =
      glm::normalize(direction.GetTransform().Up()) * bulletSpeed;
  bullets.emplace_back(&shot);
}

void GunController::OnPhysicsTick() { CleanProjectiles(); }

// One pass, keeping the order: what the walk from the last entry down leaves is the same list.
void GunController::CleanProjectiles() {
  std::erase_if(bullets, [this](const platform::Ref<platform::SceneObject>& shot) {
    // Bullets destroyed by a collision leave an empty reference, which must go before the position
    // is read.
    if (!shot) return true;
    if (!OutOfPlayField(shot->GetTransform().Position())) return false;
    platform::Destroy(*shot);
    return true;
  });
}

// For a field from -10 to 10 across and -5 to 5 up, (12, 0) stays, (12, 6) is out at the corner,
// and (31, 0) is out beyond 10 + 20.
bool GunController::OutOfPlayField(glm::vec2 position) const {
  const GroundController& field = *ground;
  const float left = field.bottomLeft.x, right = field.bottomRight.x;
  const float bottom = field.bottomLeft.y, top = field.topRight.y;
  const bool sideways = position.x > right || position.x < left;
  const bool upOrDown = position.y > top || position.y < bottom;
  if (sideways && upOrDown) return true;
  const float width = right - left, height = top - bottom;
  return position.x > right + width || position.x < left - width || position.y > top + height ||
         position.y < bottom - height;
}

void GunController::OnGameObjectCollision(const CommonObjectModel::CollisionMessage& cm) {
  if (cm.colliderName != CollisionTags::kPlayer) platform::Destroy(cm.senderObject);
}
