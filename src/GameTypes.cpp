/*
 * Registers the engine's types and then the game's by calling their bind functions one after
 * another, value types ahead of components, and ends by handing the platform a source for enemy
 * health. All of it runs inside the initializer of one local static, so the first caller does the
 * work and later callers pass straight through. A new type with a bind function has to be added to
 * this list, in the group it belongs to.
 */
#include "GameTypes.h"

#include "core/AssistOption.h"
#include "core/CanvasButton.h"
#include "common/CollisionMessage.h"
#include "core/CollisionMessageHandler.h"
#include "common/EnemyDescription.h"
#include "core/GameController.h"
#include "core/GlobalVariables.h"
#include "common/PlayerState.h"
#include "enemies/Boss.h"
#include "enemies/BossController.h"
#include "enemies/BossEnemy.h"
#include "enemies/BossMsgSender.h"
#include "enemies/EnemySpawner.h"
#include "enemies/FlyingEnemyController.h"
#include "enemies/RunPacing.h"
#include "enemies/SeenEnemyHealth.h"
#include "platform/PlatformTypes.h"
#include "player/FixedJoystick.h"
#include "player/FloatingJoystick.h"
#include "player/GunController.h"
#include "player/Joystick.h"
#include "player/PlayerBodyDecorator.h"
#include "player/PlayerFooting.h"
#include "player/VariableJoystick.h"
#include "services/AnalyticEvent.h"
#include "services/GMS.h"
#include "ui/BossHealthBar.h"
#include "ui/DebugTool.h"
#include "ui/IntroManager.h"
#include "ui/IntroMotion.h"
#include "ui/LanguageManager.h"
#include "ui/LanguageMark.h"
#include "ui/MenuManager.h"
#include "ui/QuitButton.h"
#include "ui/WatchBestRun.h"
#include "ui/RewardVideoButton.h"
#include "ui/AssistOffer.h"
#include "ui/RunResult.h"
#include "ui/CameraShake.h"
#include "ui/ControlLayout.h"
#include "ui/KeysPanel.h"
#include "ui/OptionsPanel.h"
#include "ui/PlayerOptions.h"
#include "ui/SaveNotice.h"
#include "ui/ControlsHint.h"
#include "ui/ThumbControls.h"
#include "ui/PortraitPanels.h"
#include "ui/PortraitStack.h"
#include "ui/SoundLabel.h"
#include "ui/SoundManager.h"
#include "ui/SoundTable.h"
#include "world/AnimationTrigger.h"
#include "world/GroundController.h"
#include "world/GroundEnemyController.h"
#include "world/LeftEdgeAnchor.h"
#include "world/ParticleTrigger.h"
#include "world/PowerUp.h"
#include "world/ThreatOutline.h"
#include "world/VisibleTrigger.h"
#include "world/WorldRecords.h"

// Callers need no guard of their own: a fuzz target calls this for every input, and only the first
// call in the process walks the list. A second thread arriving meanwhile waits until the list is
// done. If a bind throws, the static stays unset and the next call starts again from the top,
// repeating the binds that had succeeded. No bind function may call back into this one, as
// re-entering a static's initializer is undefined.
void BindGameTypes() {
  static const bool bound = [] {
    platform::BindPlatformTypes();
    // Values before the components whose fields hold them.
    BindPlayerState();
    BindSoundTable();
    BindAnalyticEvent();
    CommonObjectModel::BindCollisionMessage();
    CommonObjectModel::BindEnemyDescription();
    BindWorldRecords();
    BindControlSize();
    // Still in the value group, though written like the component binds below: Boss is bound ahead
    // of BossController, and SpawnStep ahead of EnemySpawner.
    Boss::Bind();
    SpawnStep::Bind();

    GameController::Bind();
    CanvasButton::Bind();
    CollisionMessageHandler::Bind();
    GlobalVariables::Bind();
    GMS::Bind();
    MenuManager::Bind();
    QuitButton::Bind();
    WatchBestRun::Bind();
    RewardVideoButton::Bind();
    DebugTool::Bind();
    IntroManager::Bind();
    IntroMotion::Bind();
    SoundManager::Bind();
    SaveNotice::Bind();
    ControlsHint::Bind();
    ThumbControls::Bind();
    PortraitPanels::Bind();
    PortraitStack::Bind();
    SoundLabel::Bind();
    LanguageManager::Bind();
    LanguageMark::Bind();
    RunResult::Bind();
    AssistOption::Bind();
    AssistOffer::Bind();
    BossHealthBar::Bind();
    CameraShake::Bind();
    PlayerOptions::Bind();
    OptionsPanel::Bind();
    KeysPanel::Bind();
    ControlLayout::Bind();
    ThreatOutline::Bind();
    GroundController::Bind();
    GroundEnemyController::Bind();
    PowerUp::Bind();
    VisibleTrigger::Bind();
    AnimationTrigger::Bind();
    ParticleTrigger::Bind();
    EnemySpawner::Bind();
    FlyingEnemyController::Bind();
    BossController::Bind();
    BossEnemy::Bind();
    BossMsgSender::Bind();
    RunPacing::Bind();
    PlayerBodyDecorator::Bind();
    PlayerFooting::Bind();
    LeftEdgeAnchor::Bind();
    GunController::Bind();
    Joystick::Bind();
    FixedJoystick::Bind();
    FloatingJoystick::Bind();
    VariableJoystick::Bind();
    // What scripts that list the view show as an enemy's health.
    platform::SetHealthSource(&ListEnemyHealth);
    // The value itself carries no meaning; the static just needs something to be initialized with.
    return true;
  }();
  (void)bound;
}
