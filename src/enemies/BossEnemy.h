#pragma once
// The component on a boss's model: its phase, the growl it repeats while in play (paused or not), the
// bullet hits it takes while attacking, the hurt flash, and the projectiles its attack clip fires.

#include <string>

#include "enemies/HurtFlash.h"
#include "platform/object/Component.h"
#include "platform/object/CopyPool.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "ui/SoundTable.h"

class BossController;
class GameController;

// Values of BossEnemy::phase.
struct BossPhase {
  static constexpr int Idle = 0;
  static constexpr int Stalking = 1;
  static constexpr int Attacking = 2;
  static constexpr int Defeated = 3;
};

class BossEnemy : public platform::Component {
 public:
  static void Bind();

  platform::Ref<BossController> bossManager;
  int phase = BossPhase::Idle;
  platform::Ref<platform::SceneObject> projectileSpawn;
  platform::Ref<platform::SceneObject> projectile;  // a template
  platform::Ref<GameController> game;
  float projectileSpeed = 4.0f;
  float lastSoundTime = 0;
  float soundLoopTime = 4.0f;
  SoundTable sound = SoundTable::ENEMY_DRAGON;
  BodyParts bodyParts;
  // The body's tint while it stalks and cannot be hurt; white (no tint) once it attacks.
  platform::Color immuneTint{1.0f, 1.0f, 1.0f, 1.0f};

  void OnStart() override;
  void OnFrame() override;
  void OnContact(const platform::Contact& contact) override;
  void OnTriggerEntered(const platform::Contact& contact) override;

  void HandleCollision(std::string tag);
  void AnimateHurt();
  void ChangeBodyPartsTint(platform::Color c);
  void FireProjectile();

  bool IsDamageAnimationGoing() const { return isDamageAnimationGoing; }

 private:
  void ShowWhetherItCanBeHurt();

  bool isDamageAnimationGoing = false;
  int shownPhase_ = BossPhase::Idle;
  platform::CopyPool shotPool_;  // its projectiles come back to it when destroyed
};
