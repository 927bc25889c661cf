// The end of a won run: the last boss defeated and the end distance passed.
#include "core/GameController.h"

#include "core/GlobalVariables.h"
#include "enemies/BossController.h"
#include "enemies/EnemySpawner.h"

bool GameController::CheckWinState() {
  const auto& bosses = enemyController->GetObject().RequireComponent<BossController>();
  return bosses.AreAllBossesDefeated() && score > GlobalVariables::Instance->endgameDistance;
}
