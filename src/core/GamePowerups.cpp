// Powerups the player picks up: the kind comes from the object's name, before the "(Clone)" a copy
// carries; each kind has its effect, its text and its effect child on the player.
#include <string>
#include <string_view>

#include "common/CollisionTags.h"
#include "core/GameController.h"
#include "common/SaturatingCount.h"
#include "core/GlobalVariables.h"
#include "enemies/EnemySpawner.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/time/Clock.h"
#include "ui/MenuManager.h"
#include "ui/PlayerOptions.h"
#include "ui/SoundManager.h"

namespace {

constexpr size_t kPickupEffectsChild = 3;

// "Gem(Clone)" is "Gem"; a name without "(Clone)" is its own kind.
std::string_view KindName(std::string_view name) {
  if (name.find("(Clone)") == std::string_view::npos) return name;
  return name.substr(0, name.find('('));
}

// The child of the player's pickup effects that plays for a kind; -1 for none.
int EffectChild(std::string_view kind) {
  if (kind == "Bomb") return 0;
  if (kind == "Shotgun") return 1;
  if (kind == "Shield") return 2;
  if (kind == "Gem") return 3;
  return -1;
}

}  // namespace

void GameController::HandlePowerupPickup(platform::Ref<platform::SceneObject> powerup) {
  if (!powerup) return;  // gone already
  const std::string_view kind = KindName(powerup->name);
  if (kind == "Gem") {
    gemsCollected = SaturatingSum(gemsCollected, 1);
    menuManager->ShowTauntMessage("GEMS X" + std::to_string(gemsCollected));
    menuManager->gemValue->text = std::to_string(gemsCollected);
    GlobalVariables::Instance->totalGems = gemsCollected;
    PowerupPickupGeneral(powerup);
  } else if (kind == "Shotgun") {
    isShotGunON = true;
    shotgunDuration = 0;
    PowerupPickupGeneral(powerup);
    menuManager->ShowTauntMessage("SPRAY AND PRAY!");
  } else if (kind == "Shield") {
    if (shieldLevel >= maxShieldHits) return;  // left lying for later
    RaiseShield();
    PowerupPickupGeneral(powerup);
    isShieldOn = true;
  } else if (kind == "Bomb") {
    KillVisibleEnemies();
    FlashScreen();
    PowerupPickupGeneral(powerup);
    menuManager->ShowTauntMessage("KILL 'EM ALL!");
  }
}

void GameController::RaiseShield() {
  switch (++shieldLevel) {
    case 1:
      ShieldVisual(1).SetActive(true);
      menuManager->ShowTauntMessage("SHIELD X1");
      break;
    case 2:
      ShieldVisual(1).SetActive(false);
      ShieldVisual(2).SetActive(true);
      menuManager->ShowTauntMessage("SHIELD X2");
      break;
    case 3:
      ShieldVisual(2).SetActive(true);
      ShieldVisual(3).SetActive(true);
      menuManager->ShowTauntMessage("SHIELD X3");
      break;
    default: break;
  }
}

void GameController::KillVisibleEnemies() { kills += enemyController->KillEveryOnScreen(); }

// Brief, dim and warm (the clip's), and never more than three a second, for players sensitive to flashes;
// with flashes reduced, only the screen's edges take the tint.
void GameController::FlashScreen() {
  const float now = platform::Clock::SinceSceneLoad();
  if (lastFlash_ >= 0 && now - lastFlash_ < kLeastSecondsBetweenFlashes) return;
  lastFlash_ = now;
  const bool reduced = PlayerOptions::Instance && PlayerOptions::Instance->reducedFlashes;
  menuManager->GetObject().Child(0).RequireComponent<platform::Animator>().Play(reduced ? "EdgeTint" : "Flash");
}

void GameController::PowerupPickupGeneral(platform::Ref<platform::SceneObject> powerup) {
  powerup->SetActive(false);
  soundManager->PlaySound(SoundTable::POWERUP_PICKUP);
  const int effect = EffectChild(KindName(powerup->name));
  if (effect < 0) return;
  player->Child(kPickupEffectsChild).Child(static_cast<size_t>(effect)).RequireComponent<platform::ParticleSystem>().Play();
}
