// The player's collision messages: ground lands, enemies kill or cost a shield level, the kill zone
// kills; powerups and the meteor come as collision records.
#include "core/GameController.h"

#include "common/CollisionTags.h"
#include "platform/time/Clock.h"
#include "ui/SoundManager.h"
#include "ui/Vibration.h"

using CommonObjectModel::CollisionMessage;

// Contacts arriving while paused are dropped, not kept for later. The text is copied, since a view
// may not outlive the call.
void GameController::OnGameObjectCollision(std::string_view msg) {
  if (paused) return;
  collisionMsgQueue_.emplace_back(msg);
  ProcessCollisionQueue();
}

void GameController::ProcessCollisionQueue() {
  while (nextCollision_ < collisionMsgQueue_.size()) {
    // Moved out and counted before handling, so a handler that queues another contact can't
    // disturb this one. Such a nested call drains and resets the queue, and this loop then ends.
    std::string next = std::move(collisionMsgQueue_[nextCollision_++]);
    ProcessCollision(std::move(next));
  }
  DropQueuedCollisions();
}

void GameController::DropQueuedCollisions() {
  collisionMsgQueue_.clear();
  nextCollision_ = 0;
}

void GameController::ProcessCollision(std::string msg) {
  const auto [sender, collider] = CommonObjectModel::SplitCollisionString(msg);
  if (sender != CollisionTags::kPlayer) return;
  if (collider == CollisionTags::kGround) {
    if (playerState == PlayerState::Areal) PlayerLand();
  } else if (collider == CollisionTags::kEnemy) {
    // Tested before the shield, so a touch within the grace time costs no level.
    if (isGod) return;
    if (isShieldOn)
      ShieldHit();
    else
      DieOf(collider);
  } else if (collider == CollisionTags::kKillZone) {
    DieOf(collider);
  }
}

void GameController::ShieldHit() {
  soundManager->PlayShieldBreak();
  // From level 2 the hit leaves 1: visual 1 replaces visual 2 and the shield stays on. From level
  // 1 it leaves 0 and the shield goes off.
  const int level = --shieldLevel;
  switch (level) {
    case 3: break;
    case 2:
      ShieldVisual(2).SetActive(true);
      ShieldVisual(3).SetActive(false);
      break;
    case 1:
      ShieldVisual(1).SetActive(true);
      ShieldVisual(2).SetActive(false);
      break;
    case 0:
      ShieldVisual(1).SetActive(false);
      isShieldOn = false;
      break;
    default:
      isShieldOn = false;
      shieldLevel = 0;
      break;
  }
  if (!isShieldOn) shieldSpentInFrame_ = platform::Clock::FrameCount();
  Vibration::Feel(isShieldOn ? Jolt::Hit : Jolt::ShieldBreak);
  isGod = true;
  isGodDuration = 0;
}

// Before a shield has been spent the optional is empty, which equals no frame number, so this
// gives false.
bool GameController::ShieldSpentThisFrame() const { return shieldSpentInFrame_ == platform::Clock::FrameCount(); }

void GameController::OnGameObjectCollision(const CollisionMessage& cm) {
  if (paused) return;
  // Here the powerup is the sender and the player the collider, the reverse of the string form's
  // order.
  if (cm.colliderObject && cm.colliderObject->name == CollisionTags::kPlayer && cm.senderObject &&
      cm.senderObject->tag == CollisionTags::kPowerup)
    HandlePowerupPickup(cm.senderObject);
  if (cm.senderObject && cm.senderObject->name == CollisionTags::kMeteorName)
    soundManager->PlaySound(SoundTable::METEOR_CRASH);
}
