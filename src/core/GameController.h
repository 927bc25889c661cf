#pragma once
// The hub of a gameplay scene: the player's state, jump and air jump, pause, death, restart, score and
// the run's display, the handling of the player's collision messages (GameCollisions.cpp), the powerup
// effects (GamePowerups.cpp) and the ending of a won run (GameEnding.cpp).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/CollisionMessage.h"
#include "common/PlayerState.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

class GroundController;
class MenuManager;
class SoundManager;
class CameraShake;
class EnemySpawner;
class PlayerBodyDecorator;
namespace platform {
class RigidBody;
}

class GameController : public platform::Component, public CommonObjectModel::CollisionHandler {
 public:
  static void Bind();

  platform::Ref<platform::SceneObject> player;
  PlayerState playerState = PlayerState::Still;
  float jumpForce = 20.0f;
  int score = 0;
  int kills = 0;  // enemies the run has killed: shown beside the score when it ends, which stays the distance
  platform::Ref<GroundController> ground;
  platform::Ref<MenuManager> menuManager;
  platform::Ref<SoundManager> soundManager;
  platform::Ref<CameraShake> cameraShake;  // none: no shake
  bool paused = true;
  // ASSIST, the fairer balance the player chose for this run (AssistOption sets it between runs).
  bool assist = false;
  platform::Ref<EnemySpawner> enemyController;
  platform::Ref<platform::SceneObject> playerGun;
  platform::Ref<platform::SceneObject> bullet;
  platform::Ref<platform::SceneObject> gunTip;
  platform::Ref<platform::SceneObject> mouseControllLeftDesc;
  platform::Ref<platform::SceneObject> mouseControllRightDesc;
  bool jumpedOnce = false;
  int shieldLevel = 0;
  float shotgunDuration = 0;
  int maxShieldLevel = 2;
  float maxShotgunDuration = 30.0f;
  bool isShieldOn = false;
  bool isShotGunON = false;
  bool isGod = false;
  float isGodTimeMax = 0.3f;
  float isGodDuration = 0;
  int maxShieldHits = 1;
  int currentShieldHealth = 1;
  int gemsCollected = 0;
  int endgameScoreMin = 15000;
  bool isEndgame = false;
  // How the last run ended: the frame of the death and the tag of what killed (an empty cause: alive,
  // or killed by a call rather than a touch). Replays check them.
  int deathFrame = 0;
  std::string deathCause;
  // What the ending hides with the controls (the HUD, the controls and their labels), so that its lines
  // stand alone.
  std::vector<platform::Ref<platform::SceneObject>> hiddenInEnding;

  void OnStart() override;
  void OnFrame() override;
  void OnFocusChanged(bool focused) override;

  void Jump();
  void PlayerJump();
  void PauseGame(bool p);
  // Pauses a live run behind the pause menu, as Escape does; only while running or in the air, never in
  // the ending or when already paused.
  bool CanPauseRun() const;
  void PauseRun();
  // What a press does (Escape, the pad's Start, the pause control): PauseRun with the button's click.
  void OpenPauseMenu();
  void PlayerStart();
  void PlayerLand();
  void PlayerDie();
  // The game-over menu's AGAIN: the gameplay scene loads afresh at the frame's end, entered at
  // kRestartEntry (its start menu opens), the progress saved first. RestartGameAt(kShopEntry): the shop
  // opens instead.
  void RestartGame();
  void RestartGameAt(std::string entry);
  static constexpr const char* kRestartEntry = "again";
  static constexpr const char* kShopEntry = "shop";
  // Whether this scene's run is one played again (the scene was entered at a restart's entry), not the
  // first of a visit to the gameplay scene.
  static bool PlayedAgain();
  void AddScore(int ammount);
  void UpdateGameParameters();
  bool CheckWinState();
  void PerformEngameCutscene();
  platform::Routine Endgame();
  void SetGunVector();
  void ShowInterstialWithDelay();
  void ChangeControllScheme() {}
  void LocalControllTranslation() {}

  void OnGameObjectCollision(std::string_view msg) override;
  void OnGameObjectCollision(const CommonObjectModel::CollisionMessage& cm) override;
  void ProcessCollisionQueue();
  void ProcessCollision(std::string msg);
  void HandlePowerupPickup(platform::Ref<platform::SceneObject> powerup);
  void PowerupPickupGeneral(platform::Ref<platform::SceneObject> powerup);

  // Whether this run's score beats the best score the run started with.
  bool IsNewBest() const { return score > bestAtRunStart_; }
  // The run is over (the game-over menu opens, or the ending's last line shows): its replay is kept.
  void KeepReplay() const;
  // Whether a shield hit of this frame took the last level. One touch reaches the game twice, from the
  // player's side and from the enemy's, in either order; a touch that spends the shield still counts as
  // shielded on the enemy's side, whichever report came first.
  bool ShieldSpentThisFrame() const;

 private:
  platform::RigidBody& PlayerBody() const;
  PlayerBodyDecorator& PlayerBodyPose() const;
  void PlayBodyState(const char* state) const;
  void DieOf(std::string_view cause);
  void ShieldHit();
  void RaiseShield();
  void KillVisibleEnemies();
  void FlashScreen();
  void WipeOutEnemies();
  void TakeAwayControls();
  static void StoreCompletion();
  void UpdateTimers();
  void UpdateDisplay();
  // Shield visual n (1..3): child n - 1 of the player's child 1.
  platform::SceneObject& ShieldVisual(int n) const;

  void DropQueuedCollisions();
  // Read from the front, then emptied: the storage, made at the start, stays from contact to contact.
  std::vector<std::string> collisionMsgQueue_;
  size_t nextCollision_ = 0;
  static constexpr size_t kQueuedCollisionsRoom = 16;  // contacts of one frame, handled within it
  int bestAtRunStart_ = 0;
  std::optional<std::uint64_t> shieldSpentInFrame_;
  float lastFlash_ = -1;     // seconds since the scene's load at the last screen flash; none yet
  static constexpr float kLeastSecondsBetweenFlashes = 1.0f / 3.0f;
};
