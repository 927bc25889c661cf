// The end of a won run: once the last boss has fallen and the score has passed the end distance, the
// enemies are wiped out with a flash, the controls are taken away, the world stops, the character plays
// its ending and four closing lines appear; the completion is stored and the main menu comes back.
#include <iterator>
#include <vector>

#include "core/CanvasButton.h"
#include "core/GameController.h"
#include "core/GlobalVariables.h"
#include "enemies/BossController.h"
#include "enemies/EnemySpawner.h"
#include "platform/storage/StoredSettings.h"
#include "platform/object/World.h"
#include "platform/render/Animator.h"
#include "platform/time/Routine.h"
#include "player/Joystick.h"
#include "player/PlayerBodyDecorator.h"
#include "services/GMS.h"
#include "ui/MenuManager.h"
#include "world/GroundController.h"

namespace {

constexpr double kWipeOutSeconds = 8;
constexpr double kControlsGoneSeconds = 1;
constexpr double kLandingCheckSeconds = 0.1;
constexpr double kLineSeconds = 3;
constexpr const char* kClosingLines[] = {
    "The nightmare run has ended,",
    "And this crumbling world is now beyond.",
    "Everything feels safe,",
    "for now...",
};

}  // namespace

bool GameController::CheckWinState() {
  const auto& bosses = enemyController->GetObject().RequireComponent<BossController>();
  return bosses.AreAllBossesDefeated() && score > GlobalVariables::Instance->endgameDistance;
}

void GameController::PerformEngameCutscene() {
  if (isEndgame) return;
  isEndgame = true;
  GMS::Instance->LogAnalyticEvent(AnalyticEvent::GAME_END);
  StartRoutine("Endgame");
}

platform::Routine GameController::Endgame() {
  isGod = true;
  WipeOutEnemies();
  ground->DissableGroundEnemies();
  FlashScreen();
  ground->segmentSpawnLimit = 1;
  co_await platform::WaitSeconds(kWipeOutSeconds);

  TakeAwayControls();
  co_await platform::WaitSeconds(kControlsGoneSeconds);

  ground->moving = false;
  for (bool landed = false; !landed;) {
    landed = playerState == PlayerState::Running;
    co_await platform::WaitSeconds(kLandingCheckSeconds);
  }

  player->Child(0).RequireComponent<platform::Animator>().Play("PlayerEndgameAnimaton");
  for (size_t line = 0; line < std::size(kClosingLines); ++line) {
    menuManager->ShowTauntMessage(kClosingLines[line]);
    if (line + 1 == std::size(kClosingLines)) {  // with the last line
      StoreCompletion();
      KeepReplay();
    }
    co_await platform::WaitSeconds(kLineSeconds);
  }
  menuManager->LoadScene("MainMenu");
}

void GameController::WipeOutEnemies() {
  EnemySpawner& spawner = *enemyController;
  spawner.moveEnemy = false;
  // Each kill takes its record off the spawner's list.
  const std::vector<CommonObjectModel::EnemyDescription> enemies = spawner.activeEnemies;
  for (const auto& enemy : enemies) spawner.KillEnemy(enemy.pointer);
}

void GameController::TakeAwayControls() {
  PlayerBodyDecorator& pose = PlayerBodyPose();
  pose.joystick->SetEnabled(false);
  platform::Find("Canvas/UIRoot/btnJump")->RequireComponent<CanvasButton>().SetEnabled(false);
  pose.joystickAimed = false;
  ShieldVisual(1).SetActive(false);
  ShieldVisual(2).SetActive(false);
  for (const auto& shown : hiddenInEnding)
    if (shown) shown->SetActive(false);
}

void GameController::StoreCompletion() {
  platform::StoredSettings& settings = platform::StoredSettings::Current();
  settings.SetInt("GameCompleted", 1);
  settings.Save();
}
