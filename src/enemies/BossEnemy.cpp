/*
 * Runs a boss model from the phase that BossController writes into it. Each frame it matches the
 * tint to the phase and repeats the growl; contacts and triggers both lead to HandleCollision,
 * which takes health from the controller's current boss and reports the defeat. Shots come from
 * FireProjectile, which BossMsgSender calls on behalf of the attack clip.
 */
#include "enemies/BossEnemy.h"

#include "common/CollisionTags.h"
#include "core/GameController.h"
#include "enemies/BossController.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Bind.h"
#include "platform/time/Clock.h"
#include "ui/CameraShake.h"
#include "ui/SoundManager.h"

namespace {

// A boss with 1000 health falls to the hundredth hit: the 99th leaves 10, the next leaves 0.
constexpr int kBulletDamage = 10;
constexpr float kHurtShake = 0.35f;

bool Growls(int phase) { return phase == BossPhase::Stalking || phase == BossPhase::Attacking; }

}  // namespace

void BossEnemy::Bind() {
  using B = BossEnemy;
  platform::BindComponent<B>("BossEnemy")
      .Field("bossManager", &B::bossManager)
      .Field("phase", &B::phase)
      .Field("projectileSpawn", &B::projectileSpawn)
      .Field("projectile", &B::projectile)
      .Field("game", &B::game)
      .Field("projectileSpeed", &B::projectileSpeed)
      .Field("lastSoundTime", &B::lastSoundTime)
      .Field("soundLoopTime", &B::soundLoopTime)
      .Field("sound", &B::sound)
      .Field("bodyParts", &B::bodyParts)
      .Field("immuneTint", &B::immuneTint)
      .Operation<&B::HandleCollision>("HandleCollision")
      .Operation<&B::AnimateHurt>("AnimateHurt")
      .Operation<&B::ChangeBodyPartsTint>("ChangeBodyPartsTint")
      .Operation<&B::FireProjectile>("FireProjectile")
      .Operation<&B::IsDamageAnimationGoing>("IsDamageAnimationGoing");
}

// Counts the growl interval from the start. The time does not advance while the boss is idle, so
// one that starts stalking after more than soundLoopTime growls on its next frame.
void BossEnemy::OnStart() { lastSoundTime = platform::Clock::SinceSceneLoad(); }

void BossEnemy::OnFrame() {
  ShowWhetherItCanBeHurt();
  if (!Growls(phase)) return;
  const float now = platform::Clock::SinceSceneLoad();
  if (now <= lastSoundTime + soundLoopTime) return;
  if (SoundManager* sounds = SoundManager::Instance.Get()) sounds->PlaySound(sound);
  lastSoundTime = now;
}

// The phase is a plain field written from outside, so a change is noticed here by comparing it
// with the last one shown. The tint is set only on a change, and leaving Stalking for any other
// phase brings back white.
void BossEnemy::ShowWhetherItCanBeHurt() {
  if (phase == shownPhase_) return;
  const bool wasStalking = shownPhase_ == BossPhase::Stalking;
  shownPhase_ = phase;
  if (phase == BossPhase::Stalking)
    ChangeBodyPartsTint(immuneTint);
  else if (wasStalking)
    ChangeBodyPartsTint(platform::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

void BossEnemy::OnContact(const platform::Contact& contact) {
  if (const platform::SceneObject* other = contact.other.Get()) HandleCollision(other->tag);
}

void BossEnemy::OnTriggerEntered(const platform::Contact& contact) {
  if (const platform::SceneObject* other = contact.other.Get()) HandleCollision(other->tag);
}

void BossEnemy::HandleCollision(std::string tag) {
  if (tag != CollisionTags::kProjectile || phase != BossPhase::Attacking) return;
  BossController& controller = *bossManager;
  if (!controller.currentBoss) return;  // hit after the defeat, in the same physics step
  // The health belongs to the controller's entry, not to this component, so the hit goes to
  // whichever boss is in play.
  Boss& boss = *controller.currentBoss;
  boss.currentHealth -= kBulletDamage;
  if (boss.currentHealth > 0)
    AnimateHurt();
  else
    controller.BossDefeated(boss);
}

void BossEnemy::AnimateHurt() {
  if (isDamageAnimationGoing) return;
  // Set before the routine starts, so a further hit during the flash returns at the check above.
  isDamageAnimationGoing = true;
  // A light shake with each flash: the gun's every hit would shake without a pause.
  if (game->cameraShake) game->cameraShake->Shake(kHurtShake);
  StartRoutine(HurtFlash(bodyParts, isDamageAnimationGoing));
}

// The leading :: picks the free function; without it the name would find this one-argument member
// and fail to compile.
void BossEnemy::ChangeBodyPartsTint(platform::Color c) { ::ChangeBodyPartsTint(bodyParts, c); }

void BossEnemy::FireProjectile() {
  const GameController& run = *game;
  if (run.playerState == PlayerState::Still || run.paused || phase != BossPhase::Attacking) return;
  // The spawn point itself is turned towards the target below, and its forward direction then
  // gives the shot its course. The copy keeps the identity rotation.
  platform::Transform& spawn = projectileSpawn->GetTransform();
  platform::SceneObject& shot = shotPool_.Copy(*projectile, spawn.Position(), glm::quat(1, 0, 0, 0));
  shot.SetActive(true);
  // A shot fired while the player is in the air goes for the world origin, the column's foot; ASSIST
  // aims it at the player there too, since one left at the landing spot would wait there unseen.
  const bool atOrigin = run.playerState == PlayerState::Areal && !run.assist;
  spawn.LookAt(atOrigin ? glm::vec3(0.0f) : run.player->GetTransform().Position());
  // Normalizing makes the speed exactly projectileSpeed, however far away the target is.
  shot.RequireComponent<platform::RigidBody>().velocity = glm::normalize(spawn.Forward()) * projectileSpeed;
}
