// GroundController's ground enemies: brought to life on new segments, killed when hit in view, and
// switched off all at once by the ending.

#include "common/CollisionTags.h"
#include "core/CollisionMessageHandler.h"
#include "core/GameController.h"
#include "enemies/EnemySpawner.h"
#include "ui/SoundManager.h"
#include "world/GroundController.h"
#include "world/GroundEnemyController.h"

using CommonObjectModel::CollisionMessage;
using platform::SceneObject;

namespace {

// The rising kind's burst shows where it comes out of the ground, not where it hides.
constexpr float kRisingBurstHeight = 3;
constexpr float kBurstDepth = -2;

}  // namespace

void GroundController::ActivateGroundEnemies(platform::Ref<SceneObject> segment) {
  SceneObject* node = segment.Get();
  if (!node) return;
  if (node->tag == CollisionTags::kEnemy) {
    activeGroundEnemies.push_back({1, node});
    HearContactsOf(*node);
    node->SetActive(true);
  }
  for (size_t i = 0; i < node->ChildCount(); ++i) ActivateGroundEnemies(&node->Child(i));
}

// Segment templates are files, which cannot name the scene's ground controller: it adds itself to the
// enemy's collision handlers when it brings the enemy to life.
void GroundController::HearContactsOf(SceneObject& enemy) {
  auto* sender = enemy.GetComponent<CollisionMessageHandler>();
  if (!sender) return;
  auto& handlers = sender->collisionHandlers;
  const platform::Handle self = GetObject().GetHandle();
  for (const auto& handler : handlers)
    if (handler.GetHandle() == self) return;
  handlers.push_back(&GetObject());
}

void GroundController::DissableGroundEnemies() {
  for (const auto& enemy : activeGroundEnemies)
    if (enemy.pointer) enemy.pointer->SetActive(false);
}

void GroundController::OnGameObjectCollision(std::string_view) {}

void GroundController::OnGameObjectCollision(const CollisionMessage& cm) {
  SceneObject* sender = cm.senderObject.Get();
  if (!sender) return;
  EnemySpawner& spawner = *EnemySpawner::Instance;
  if (!spawner.IsOnScreen(*sender)) return;  // only enemies in view react
  // The player's own report of the same touch may come first and spend the last shield level: that
  // shield still counts. The invulnerability after an earlier hit protects the player only.
  const bool shielded = game->isShieldOn || game->ShieldSpentThisFrame();
  const bool hit = cm.colliderName == CollisionTags::kProjectile ||
                   (cm.colliderName == CollisionTags::kPlayer && shielded);
  if (!hit) return;
  // A flying enemy wired to the ground by mistake is the spawner's business.
  const auto* enemy = sender->GetComponent<GroundEnemyController>();
  if (!enemy) return;

  sender->SetActive(false);  // back home, off the screen list
  game->soundManager->PlaySound(SoundTable::GENEMY_DIE);
  ++game->kills;
  spawner.RemoveFromVisibleEmenies(sender);
  glm::vec3 burst = sender->GetTransform().Position();
  if (enemy->type == GroundEnemyController::kRises) burst = {burst.x, burst.y + kRisingBurstHeight, kBurstDepth};
  spawner.PlayDeathParticle(burst);
}
