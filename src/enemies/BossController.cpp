/*
 * Takes the boss entries through a run, driven by the score. Each frame OnFrame either checks the
 * boss in play against its attack threshold or, with none in play, looks for the next one due.
 * State sits in two places, the Boss entry and the BossEnemy on its model, and the methods here
 * write to both. Hits come back from BossEnemy, which calls BossDefeated; that clears currentBoss,
 * and so a later frame can bring in another boss.
 */
#include "enemies/BossController.h"

#include "core/GameController.h"
#include "enemies/BossEnemy.h"
#include "platform/physics/BoxCollider.h"
#include "platform/reflect/Bind.h"
#include "platform/render/Animator.h"
#include "services/GMS.h"
#include "ui/MenuManager.h"

namespace {

platform::Animator& AnimatorOf(const Boss& boss) { return boss.model->RequireComponent<platform::Animator>(); }

BossEnemy& EnemyOf(const Boss& boss) { return boss.model->RequireComponent<BossEnemy>(); }

platform::BoxCollider& ColliderOf(const Boss& boss) { return boss.model->RequireComponent<platform::BoxCollider>(); }

}  // namespace

void BossController::Bind() {
  using B = BossController;
  platform::BindComponent<B>("BossController")
      .Field("bosses", &B::bosses)
      .Field("game", &B::game)
      .Operation<&B::Reset>("Reset")
      .Operation<&B::AreAllBossesDefeated>("AreAllBossesDefeated")
      .Operation<&B::CurrentBossIndex>("CurrentBossIndex")
      .Operation<&B::BossAttacking>("BossAttacking");
}

// Records where the scene placed each model. BossDefeated and Reset put the model back there, so
// this has to run before either.
void BossController::OnCreate() {
  currentBoss = nullptr;
  for (Boss& boss : bosses) {
    boss.initialPosition = boss.model->GetTransform().Position();
    // A scene that leaves the health at 0 would lose its boss to the first hit of the first run.
    boss.currentHealth = boss.totalHealth;
  }
}

void BossController::OnStart() { currentBoss = nullptr; }

void BossController::OnFrame() {
  // A boss whose model is gone is dropped first, since the steps below look up components on that
  // model.
  if (currentBoss && !currentBoss->model) currentBoss = nullptr;
  const GameController& run = *game;
  if (run.playerState == PlayerState::Still || run.paused) return;
  if (currentBoss) {
    if (currentBoss->bossIsActive && !currentBoss->bossIsDefeated && run.score >= currentBoss->scoreTrigger_Attack)
      SwitchToAttack(*currentBoss);
    // While one boss is in play no other is looked for, even if its threshold has been passed.
    return;
  }
  if (Boss* next = NextBossDue(run.score)) StartStalking(*next);
}

// Called on each frame past the threshold, yet it acts once: phase -1 goes through 0 to 1 within
// one call, and later calls find 1 and change nothing.
void BossController::SwitchToAttack(Boss& boss) const {
  BossEnemy& enemy = EnemyOf(boss);
  if (boss.phase == -1) {
    boss.phase = 0;
    enemy.phase = BossPhase::Stalking;
  }
  if (boss.phase != 1) {
    boss.phase = 1;
    enemy.phase = BossPhase::Attacking;
  }
}

// With stalk thresholds 500 and 300, a score of 400 passes over the first entry and returns the
// second. A score equal to the threshold is enough.
Boss* BossController::NextBossDue(int score) {
  for (Boss& boss : bosses)
    if (!boss.bossIsActive && !boss.bossIsDefeated && boss.scoreTrigger_Stalk <= score) return &boss;
  return nullptr;
}

void BossController::StartStalking(Boss& boss) {
  boss.bossIsActive = true;
  currentBoss = &boss;
  AnimatorOf(boss).Play("Stalk");
  EnemyOf(boss).phase = BossPhase::Stalking;
  ActivateBoss(boss);
}

void BossController::ActivateBoss(Boss& boss) {
  boss.bossIsActive = true;
  ColliderOf(boss).SetEnabled(true);
  game->menuManager->ShowTauntMessage("HE IS GOING TO GET YOU!");
}

void BossController::BossDefeated(Boss& boss) {
  AnimatorOf(boss).Play("Die");
  boss.model->GetTransform().SetPosition(boss.initialPosition);
  boss.bossIsActive = false;
  boss.currentHealth = boss.totalHealth;
  // Keeps NextBossDue from picking this entry again until Reset clears the flag.
  boss.bossIsDefeated = true;
  ColliderOf(boss).SetEnabled(false);
  // Has to come before currentBoss is cleared, because the enemy is found through it.
  if (currentBoss) EnemyOf(*currentBoss).phase = BossPhase::Defeated;
  currentBoss = nullptr;
  game->menuManager->ShowTauntMessage("GREAT DEMON SLAIN!");
  ++game->kills;
  // Entries are told apart by address, so the argument must be a reference into bosses, not a
  // copy.
  if (!bosses.empty() && &boss == &bosses[0]) GMS::Instance->LogAnalyticEvent(AnalyticEvent::BOSS_KILL_1);
  if (bosses.size() > 1 && &boss == &bosses[1]) GMS::Instance->LogAnalyticEvent(AnalyticEvent::BOSS_KILL_2);
}

void BossController::Reset() {
  for (Boss& boss : bosses) {
    AnimatorOf(boss).Play("Idle");
    boss.model->GetTransform().SetPosition(boss.initialPosition);
    boss.bossIsActive = false;
    boss.bossIsDefeated = false;
    boss.currentHealth = boss.totalHealth;
    boss.phase = -1;
    EnemyOf(boss).phase = BossPhase::Idle;
  }
  currentBoss = nullptr;
}

bool BossController::AreAllBossesDefeated() const { return !bosses.empty() && bosses.back().bossIsDefeated; }

int BossController::CurrentBossIndex() const {
  // Subtracting the start of the array gives the index: the third entry gives 2.
  return currentBoss ? static_cast<int>(currentBoss - bosses.data()) : -1;
}

bool BossController::BossAttacking() const {
  return currentBoss && currentBoss->bossIsActive && currentBoss->phase == 1;
}
