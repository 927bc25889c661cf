/*
 * Runs the player's side of a gameplay scene frame by frame: input, timed effects, display, extra
 * fall speed and the check for a won run. The flag paused gates nearly everything: it starts true,
 * PlayerStart clears it, and pausing or dying sets it again, which stops the frame's work and the
 * intake of collisions. playerState and jumpedOnce together decide which jump is allowed, and
 * PlayerLand, reached from a ground contact, resets both. Progress that outlives the scene sits in
 * GlobalVariables; OnStart copies it into fields here, and a restart saves it before loading the
 * scene again.
 */
#include "core/GameController.h"

#include <cmath>

#include "common/SaturatingCount.h"
#include "core/GlobalVariables.h"
#include "enemies/EnemySpawner.h"
#include "platform/app/App.h"
#include "platform/app/RunRecorder.h"
#include "platform/input/Input.h"
#include "platform/object/Scenes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/reflect/Bind.h"
#include "platform/time/Clock.h"
#include "player/PlayerBodyDecorator.h"
#include "services/GMS.h"
#include "ui/CameraShake.h"
#include "ui/MenuManager.h"
#include "ui/PlayerOptions.h"
#include "ui/SoundManager.h"
#include "ui/Vibration.h"
#include "world/GroundController.h"

using CommonObjectModel::CollisionMessage;

namespace {

// With the default jumpForce of 20, an air jump starts at 15.
constexpr float kAirJumpFactor = 0.75f;
// While falling after a jump the player falls at three times gravity: once from physics, twice from here.
constexpr float kExtraFallGravity = 2.0f;
constexpr float kDeathMenuDelay = 3.0f;
constexpr const char* kStartMenu = "StartGameMenu";
constexpr const char* kUpgradesMenu = "UpgradesMenu";

}  // namespace

void GameController::Bind() {
  using G = GameController;
  // These strings are used as keys elsewhere: KeepReplay lists fields as "GameController.score"
  // and the like, and PerformEngameCutscene starts its routine as "Endgame". Renaming one here
  // means renaming it there too. OnGameObjectCollision is bound twice under one name, and the
  // casts pick the overload.
  platform::BindComponent<G>("GameController")
      .Field("player", &G::player)
      .Field("playerState", &G::playerState)
      .Field("jumpForce", &G::jumpForce)
      .Field("score", &G::score)
      .Field("kills", &G::kills)
      .Field("ground", &G::ground)
      .Field("menuManager", &G::menuManager)
      .Field("soundManager", &G::soundManager)
      .Field("paused", &G::paused)
      .Field("enemyController", &G::enemyController)
      .Field("playerGun", &G::playerGun)
      .Field("bullet", &G::bullet)
      .Field("gunTip", &G::gunTip)
      .Field("mouseControllLeftDesc", &G::mouseControllLeftDesc)
      .Field("mouseControllRightDesc", &G::mouseControllRightDesc)
      .Field("jumpedOnce", &G::jumpedOnce)
      .Field("shieldLevel", &G::shieldLevel)
      .Field("shotgunDuration", &G::shotgunDuration)
      .Field("maxShieldLevel", &G::maxShieldLevel)
      .Field("maxShotgunDuration", &G::maxShotgunDuration)
      .Field("isShieldOn", &G::isShieldOn)
      .Field("isShotGunON", &G::isShotGunON)
      .Field("isGod", &G::isGod)
      .Field("isGodTimeMax", &G::isGodTimeMax)
      .Field("isGodDuration", &G::isGodDuration)
      .Field("maxShieldHits", &G::maxShieldHits)
      .Field("currentShieldHealth", &G::currentShieldHealth)
      .Field("gemsCollected", &G::gemsCollected)
      .Field("endgameScoreMin", &G::endgameScoreMin)
      .Field("assist", &G::assist)
      .Field("isEndgame", &G::isEndgame)
      .Field("deathFrame", &G::deathFrame)
      .Field("deathCause", &G::deathCause)
      .Field("hiddenInEnding", &G::hiddenInEnding)
      .Field("cameraShake", &G::cameraShake)
      .Operation<&G::Jump>("Jump")
      .Operation<&G::PlayerJump>("PlayerJump")
      .Operation<&G::PauseGame>("PauseGame")
      .Operation<&G::OpenPauseMenu>("OpenPauseMenu")
      .Operation<&G::PlayerStart>("PlayerStart")
      .Operation<&G::PlayerLand>("PlayerLand")
      .Operation<&G::PlayerDie>("PlayerDie")
      .Operation<&G::RestartGame>("RestartGame")
      .Operation<&G::RestartGameAt>("RestartGameAt")
      .Operation<&G::AddScore>("AddScore")
      .Operation<&G::UpdateGameParameters>("UpdateGameParameters")
      .Operation<&G::CheckWinState>("CheckWinState")
      .Operation<&G::PerformEngameCutscene>("PerformEngameCutscene")
      .Operation<&G::SetGunVector>("SetGunVector")
      .Operation<&G::ShowInterstialWithDelay>("ShowInterstialWithDelay")
      .Operation<&G::ChangeControllScheme>("ChangeControllScheme")
      .Operation<&G::LocalControllTranslation>("LocalControllTranslation")
      .Operation<static_cast<void (G::*)(std::string_view)>(&G::OnGameObjectCollision)>("OnGameObjectCollision")
      .Operation<static_cast<void (G::*)(const CollisionMessage&)>(&G::OnGameObjectCollision)>("OnGameObjectCollision")
      .Operation<&G::ProcessCollisionQueue>("ProcessCollisionQueue")
      .Operation<&G::ProcessCollision>("ProcessCollision")
      .Operation<&G::HandlePowerupPickup>("HandlePowerupPickup")
      .Operation<&G::PowerupPickupGeneral>("PowerupPickupGeneral")
      .Operation<&G::IsNewBest>("IsNewBest")
      .Routine("Endgame", &G::Endgame);
}

// --- collaborators reached through the player

platform::RigidBody& GameController::PlayerBody() const { return player->RequireComponent<platform::RigidBody>(); }

PlayerBodyDecorator& GameController::PlayerBodyPose() const { return player->RequireComponent<PlayerBodyDecorator>(); }

void GameController::PlayBodyState(const char* state) const { PlayerBodyPose().bodyAnimator->Play(state); }

// n counts from 1, the children from 0. Passing 0 would give -1, which turns into a huge index
// when cast to size_t.
platform::SceneObject& GameController::ShieldVisual(int n) const {
  return player->Child(1).Child(static_cast<size_t>(n - 1));
}

// --- lifecycle

void GameController::OnStart() {
  // Only the shop entry opens the upgrades; a first visit, with its empty entry, and a plain
  // restart both open the start menu.
  menuManager->ShowMenu(platform::Scenes::Entry() == kShopEntry ? kUpgradesMenu : kStartMenu);
  UpdateGameParameters();
  menuManager->UpdateUpgradesMenu();
  // Room made once here is kept, because emptying the queue clears the vector without giving back
  // its storage. Up to 16 waiting messages need no regrowth.
  collisionMsgQueue_.reserve(kQueuedCollisionsRoom);
  DropQueuedCollisions();
}

// Copies the stored progress into this object's fields and the menu's texts. The copies don't
// follow later changes by themselves, so this has to run again after an upgrade alters a limit.
// maxShieldHits is the level at which HandlePowerupPickup leaves a shield lying.
void GameController::UpdateGameParameters() {
  const GlobalVariables& progress = *GlobalVariables::Instance;
  gemsCollected = progress.totalGems;
  maxShotgunDuration = static_cast<float>(progress.shotganDuration);
  maxShieldHits = progress.shieldHits;
  endgameScoreMin = progress.endgameDistance;
  menuManager->gemValue->text = std::to_string(gemsCollected);
  menuManager->scoreBestText->text = std::to_string(progress.bestScore);
}

void GameController::OnFrame() {
  // Behind the start, pause or game-over menu nothing moves but the menu.
  if (paused && !isEndgame && menuManager->IsSomeMenuOpen()) platform::App::MayRest();
  if (paused) return;
  // The player's keys, Space and Escape (A and Start on a gamepad) unless they chose others.
  const KeyBindings& keys = PlayerOptions::Instance ? PlayerOptions::Instance->keys : KeyBindings::Defaults();
  const bool jumpKey = keys.WentDown(KeyAction::Jump);
  if (jumpKey && OnTheMove(playerState)) PlayerJump();
  // Timers go before the display, so an effect that runs out in this frame is already shown as
  // ended.
  UpdateTimers();
  UpdateDisplay();

  if (keys.WentDown(KeyAction::Pause)) OpenPauseMenu();

  if (playerState == PlayerState::Areal) {
    platform::RigidBody& body = PlayerBody();
    // Only the fall is hastened; the rise keeps plain gravity, so the jump's height is unchanged.
    // With gravity at -10 and a frame of 0.02 s, this takes a further 0.4 off the vertical speed.
    if (body.velocity.y < 0) {
      const float gravity = platform::PhysicsWorld::Current().Gravity().y;
      body.velocity += glm::vec3(0, gravity, 0) * kExtraFallGravity * platform::Clock::FrameDelta();
    }
  }

  // The condition can hold for many frames in a row; PerformEngameCutscene returns at once when
  // isEndgame is already set, so the ending starts once.
  if (CheckWinState()) PerformEngameCutscene();
}

// Both timers count up from 0 and end their effect on passing the limit. They are called from
// OnFrame after its paused check, so neither the shotgun nor the grace time runs down behind a
// menu.
void GameController::UpdateTimers() {
  const float delta = platform::Clock::FrameDelta();
  if (isShotGunON) {
    shotgunDuration += delta;
    if (shotgunDuration > maxShotgunDuration) {
      isShotGunON = false;
      shotgunDuration = 0;
    }
  }
  if (isGod) {
    isGodDuration += delta;
    if (isGodDuration > isGodTimeMax) {
      isGod = false;
      isGodDuration = 0;
    }
  }
}

void GameController::UpdateDisplay() {
  MenuManager& menus = *menuManager;
  // The gauge empties as time passes: 7.5 s into a limit of 30 gives 1 - 0.25 = 0.75. With the
  // shotgun off it is 0, whatever the timer holds.
  menus.shotgun->fillAmount = isShotGunON ? 1 - shotgunDuration / maxShotgunDuration : 0;
  for (const auto& part : menus.shotgunGauge)
    if (part) part->SetActive(isShotGunON);
  // The icons add up: level 2 lights the first two and leaves the third dark.
  menus.shield1->GetObject().SetActive(isShieldOn && shieldLevel > 0);
  menus.shield2->GetObject().SetActive(isShieldOn && shieldLevel > 1);
  menus.shield3->GetObject().SetActive(isShieldOn && shieldLevel > 2);
}

// --- the run

void GameController::Jump() {
  // During play a press jumps. While paused it lifts the pause instead, without jumping, and only
  // if no menu is open or the open one is the start menu; behind any other menu it does nothing.
  if (!paused) {
    if (OnTheMove(playerState)) PlayerJump();
    return;
  }
  if (!menuManager->IsSomeMenuOpen() || menuManager->IsSpecificMenuOpen(kStartMenu)) {
    paused = false;
    PlayerBody().WakeUp();
  }
}

// Makes a ground jump or the single air jump. It doesn't test for a dead or still player itself;
// OnFrame and Jump check OnTheMove before calling it.
void GameController::PlayerJump() {
  platform::RigidBody& body = PlayerBody();
  float speed = jumpForce;
  if (playerState == PlayerState::Areal) {
    if (jumpedOnce) return;
    // Set only by an air jump, so a ground jump leaves the air jump available. PlayerLand gives it
    // back.
    jumpedOnce = true;
    body.velocity = glm::vec3(0);
    speed = kAirJumpFactor * jumpForce;
  }
  // Assigned, not added, so an air jump cancels the fall: an upright player dropping at 12 leaves
  // at 15 upward with the default force, not at 3.
  body.velocity = player->GetTransform().Up() * speed;
  playerState = PlayerState::Areal;
  soundManager->PlaySound(SoundTable::PLAYER_JUMP);
  PlayBodyState(jumpedOnce ? "PlayerJump" : "PlayerJump2");
}

// Escape, the pad's Start and the on-screen pause control.
void GameController::OpenPauseMenu() {
  // Tested before the click, so a press that can't pause stays silent.
  if (!CanPauseRun()) return;
  SoundManager::Instance->PlaySound(SoundTable::BUTTON_CLICK);
  PauseRun();
}

// A player who looks away (another window, the window minimised, the page hidden) comes back to the pause
// menu rather than to a death; the key's click is left out, as nobody pressed anything.
void GameController::OnFocusChanged(bool focused) {
  // Getting the focus back does not resume the run; the pause menu stays until the player leaves
  // it.
  if (!focused && CanPauseRun()) PauseRun();
}

bool GameController::CanPauseRun() const { return !paused && !isEndgame && OnTheMove(playerState); }

void GameController::PauseRun() {
  PauseGame(true);
  menuManager->ShowMenu("PauseMenu");
}

// The flag and the body must change together: paused stops the work done here, while the sleeping
// body keeps physics from moving the player.
void GameController::PauseGame(bool p) {
  paused = p;
  if (p)
    PlayerBody().Sleep();
  else
    PlayerBody().WakeUp();
}

void GameController::PlayerStart() {
  // Taken before any score is added, because AddScore raises bestScore during the run. With a best
  // of 500 and a run reaching 620, the stored best is 620 too, but IsNewBest still compares 620
  // with 500.
  bestAtRunStart_ = GlobalVariables::Instance->bestScore;
  paused = false;
  playerState = PlayerState::Running;
  ground->StartMoveLoop();
  enemyController->StartGame();
  menuManager->CloseMenu(kStartMenu);
  PlayerBody().WakeUp();
  jumpedOnce = false;
  PlayBodyState("RunningBody");
  menuManager->ShowTauntMessage("LETS ROCK!");
  platform::RunRecorder::RunStarted();
}

void GameController::PlayerLand() {
  playerState = PlayerState::Running;
  jumpedOnce = false;
  PlayBodyState("RunningBody");
}

// The grace test comes first so that a touch which doesn't kill leaves no cause behind. PlayerDie
// tests again, since it can also be called directly.
void GameController::DieOf(std::string_view cause) {
  if (isGod) return;
  deathCause = cause;
  PlayerDie();
}

void GameController::PlayerDie() {
  if (isGod) return;
  playerState = PlayerState::Dead;
  deathFrame = static_cast<int>(platform::Clock::FrameCount());
  ground->moving = false;
  soundManager->PlaySound(SoundTable::PLAYER_DIE);
  if (cameraShake) cameraShake->Shake(1);
  Vibration::Feel(Jolt::Death);
  PlayBodyState("PlayerDie");
  PlayerBodyPose().DieAnimation();
  menuManager->ShowTauntMessage("YOU DIED");
  menuManager->ShowMenu("GameOverMenu", kDeathMenuDelay);
  PlayerBody().Sleep();
  ShieldVisual(1).SetActive(false);
  ShieldVisual(2).SetActive(false);
  // Set here and not through PauseGame, as the body is already asleep. From now on OnFrame returns
  // early and new contacts are dropped.
  paused = true;
  jumpedOnce = false;
}

void GameController::RestartGame() { RestartGameAt(kRestartEntry); }

// A run begins at a load of the gameplay scene, as the first one does, so that its replay holds it alone,
// from a start state a fresh game can take; the entry tells the fresh scene it is a run played again and
// which menu opens first.
void GameController::RestartGameAt(std::string entry) {
  GlobalVariables::Instance->Save();
  platform::Scenes::Load(platform::Scenes::ActiveName(), entry);
}

// Both restart entries, "again" and "shop", count as played again; only an empty entry is a first
// run.
bool GameController::PlayedAgain() { return !platform::Scenes::Entry().empty(); }

void GameController::AddScore(int ammount) {
  score = SaturatingSum(score, ammount);
  menuManager->scoreText->text = std::to_string(score);
  GlobalVariables& progress = *GlobalVariables::Instance;
  // The best score follows the run live, so it is current even if the run is left before a death.
  if (score > progress.bestScore) {
    progress.bestScore = score;
    menuManager->scoreBestText->text = std::to_string(score);
  }
  if (score == 1000) GMS::Instance->LogAnalyticEvent(AnalyticEvent::PASS_1K);
  if (score == 2000) GMS::Instance->LogAnalyticEvent(AnalyticEvent::PASS_2K);
  if (score == 5000) GMS::Instance->LogAnalyticEvent(AnalyticEvent::PASS_5K);
}

// Turns the gun toward the pointer, measured from the middle of the screen. The factor converts
// radians to degrees and the sign flips the turn. On a 1920 by 1080 screen the middle is 960, 540;
// a pointer at 960, 640 gives 90 degrees and a Z rotation of -90.
void GameController::SetGunVector() {
  const glm::vec2 pointer = platform::Input::PointerPosition();
  const glm::vec2 screen = platform::Input::ScreenSize();
  const int halfWidth = static_cast<int>(screen.x) / 2;
  const int halfHeight = static_cast<int>(screen.y) / 2;
  const float angle = std::atan2(pointer.y - static_cast<float>(halfHeight), pointer.x - static_cast<float>(halfWidth));
  playerGun->GetTransform().SetRotation(platform::Transform::FromEulerDegrees({0, 0, -57.29578f * angle}));
}

void GameController::KeepReplay() const {
  // The listed names must match those given in Bind. The last argument marks a run that beat the
  // best score it started with.
  platform::RunRecorder::RunEnded(GetObject(),
                                  {"GameController.score", "GameController.gemsCollected", "GameController.playerState",
                                   "GameController.deathFrame", "GameController.deathCause", "GameController.isEndgame"},
                                  IsNewBest());
}

void GameController::ShowInterstialWithDelay() { GMS::Instance->ShowInterstitial(0, "", &GetObject()); }
