#pragma once
// The bosses of a run, one in play at a time: each comes in stalking when the score reaches its stalk
// threshold (in list order, passing over those not yet due), attacks from its attack threshold on, and
// after its defeat lets the next one come. Sits on the spawner's object, where the game finds it.

#include <vector>

#include "enemies/Boss.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class GameController;

class BossController : public platform::Component {
 public:
  static void Bind();

  std::vector<Boss> bosses;
  platform::Ref<GameController> game;
  // The boss in play, an entry of `bosses` (which nothing resizes during a scene); null for none.
  Boss* currentBoss = nullptr;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void ActivateBoss(Boss& boss);
  void BossDefeated(Boss& boss);
  void Reset();
  bool AreAllBossesDefeated() const;

  // For scripts: the index of `currentBoss` in `bosses`, or -1.
  int CurrentBossIndex() const;
  // Whether the boss in play has started attacking (and can be hurt).
  bool BossAttacking() const;

 private:
  void SwitchToAttack(Boss& boss) const;
  Boss* NextBossDue(int score);
  void StartStalking(Boss& boss);
};
