/*
 * Chooses the spawn step for the current score and calms it while a boss attacks. OnCreate puts
 * the table in rising order, which the binary search in StepAt relies on. Now changes a copy, so
 * the table keeps its own values after the fight.
 */
#include "enemies/RunPacing.h"

#include <algorithm>

#include "core/GameController.h"
#include "core/GlobalVariables.h"
#include "enemies/BossController.h"
#include "platform/base/Log.h"
#include "platform/reflect/Bind.h"

void SpawnStep::Bind() {
  platform::BindRecord<SpawnStep>("SpawnStep")
      .Field("score", &SpawnStep::score)
      .Field("spawnInterval", &SpawnStep::spawnInterval, platform::AboveZero())
      .Field("maximumEnemies", &SpawnStep::maximumEnemies)
      .Field("mostHealth", &SpawnStep::mostHealth);
}

void RunPacing::Bind() {
  using R = RunPacing;
  platform::BindComponent<R>("RunPacing")
      .Field("steps", &R::steps)
      .Field("fightSpawnInterval", &R::fightSpawnInterval, platform::AboveZero())
      .Field("fightMaximumEnemies", &R::fightMaximumEnemies)
      .Field("endDistance", &R::endDistance)
      .Field("bosses", &R::bosses)
      .Field("game", &R::game);
}

void RunPacing::OnCreate() {
  const auto rising = [](const SpawnStep& a, const SpawnStep& b) { return a.score < b.score; };
  if (!std::is_sorted(steps.begin(), steps.end(), rising)) {
    platform::Log::Error(GetObject().Path() + ": RunPacing.steps are not by rising score; sorted");
    // Stable, so steps of equal score keep their listed order, and StepAt picks the last of them.
    std::stable_sort(steps.begin(), steps.end(), rising);
  }
}

// The end distance is the gameplay scene's to choose, whichever scene made the kept progress.
void RunPacing::OnStart() {
  if (GlobalVariables* progress = GlobalVariables::Instance.Get()) progress->endgameDistance = endDistance;
  if (GameController* run = game.Get()) run->endgameScoreMin = endDistance;
}

const SpawnStep* RunPacing::StepAt(int score) const {
  if (steps.empty()) return nullptr;
  // Finds the first step above the score; the one before it is in force. With steps at 0, 50 and
  // 100, score 49 gives the first, 50 the second and 300 the last.
  const auto after = std::upper_bound(steps.begin(), steps.end(), score,
                                      [](int value, const SpawnStep& step) { return value < step.score; });
  return after == steps.begin() ? &steps.front() : &*(after - 1);
}

std::optional<SpawnStep> RunPacing::Now() const {
  const SpawnStep* step = StepAt(game->score);
  if (!step) return std::nullopt;
  SpawnStep now = *step;
  if (bosses && bosses->BossAttacking()) {
    // Calming never speeds up a step: against a fight interval of 4, 2.5 becomes 4 but 5 stays;
    // against a cap of 2, 8 becomes 2 but 1 stays.
    now.spawnInterval = std::max(now.spawnInterval, fightSpawnInterval);
    now.maximumEnemies = std::min(now.maximumEnemies, fightMaximumEnemies);
  }
  return now;
}
