// The upgrades shop of MenuManager: gems buy multishot seconds and shield hits at rising prices up to
// their caps, and a watched rewarded video grants a gem. Every purchase and reward is saved at once.

#include "core/GameController.h"
#include "common/SaturatingCount.h"
#include "core/GlobalVariables.h"
#include "platform/gui/Button.h"
#include "platform/object/SceneObject.h"
#include "services/GMS.h"
#include "ui/MenuManager.h"

namespace {

int MultishotPrice(const GlobalVariables& progress) {
  return progress.shotganDurationUpgradeCostPerSecond * (progress.shotganDuration + 1);
}

int ShieldPrice(const GlobalVariables& progress) {
  return progress.shieldHitsUpgradeCostPerHit * (progress.shieldHits + 1);
}

// The buy button is the parent of its cost text. Levels only rise, so it is never enabled again here.
void ShowMaxed(platform::Text& costText) {
  costText.text = "MAX";
  platform::SceneObject* button = costText.GetObject().Parent();
  if (!button) throw platform::MissingReference(costText.GetObject().Path() + " has no buy button above it");
  button->RequireComponent<platform::Button>().interactable = false;
}

// One level of an upgrade, when it is below its cap and affordable.
bool Buy(int& level, int cap, int price) {
  GlobalVariables& progress = *GlobalVariables::Instance;
  if (level >= cap || progress.totalGems < price) return false;
  ++level;
  progress.totalGems -= price;
  if (progress.SavePurchase()) return true;
  --level;
  progress.totalGems += price;
  return false;
}

}  // namespace

void MenuManager::UpdateUpgradesMenu() {
  const GlobalVariables& progress = *GlobalVariables::Instance;
  multishotDurationCurrent->text = std::to_string(progress.shotganDuration) + " seconds";
  multishotUpgradeCost->text = std::to_string(MultishotPrice(progress)) + " x";
  shieldHitsCurrent->text = std::to_string(progress.shieldHits) + " hits";
  shieldUpgradeCost->text = std::to_string(ShieldPrice(progress)) + " x";
  totalGems->text = " x " + std::to_string(progress.totalGems);
  if (progress.shotganDuration >= progress.maxShotganDuration) ShowMaxed(*multishotUpgradeCost);
  if (progress.shieldHits >= progress.maxShieldHits) ShowMaxed(*shieldUpgradeCost);
  UpdateGameController();
  gemValue->text = std::to_string(progress.totalGems);
}

void MenuManager::UpdateGameController() { game->UpdateGameParameters(); }

void MenuManager::UpgradeShotgun() {
  GlobalVariables& progress = *GlobalVariables::Instance;
  if (Buy(progress.shotganDuration, progress.maxShotganDuration, MultishotPrice(progress))) UpdateUpgradesMenu();
}

void MenuManager::UpgradeShield() {
  GlobalVariables& progress = *GlobalVariables::Instance;
  if (Buy(progress.shieldHits, progress.maxShieldHits, ShieldPrice(progress))) UpdateUpgradesMenu();
}

void MenuManager::WatchVideoForGemsButtonClick() {
  GMS::Instance->ShowRewardVideo(0, "OnVideoWatched", "OnVideoFailed", &GetObject());
}

void MenuManager::OnVideoWatched() {
  GlobalVariables& progress = *GlobalVariables::Instance;
  progress.totalGems = SaturatingSum(progress.totalGems, 1);
  UpdateUpgradesMenu();
  GMS::Instance->LogAnalyticEvent(AnalyticEvent::REWARD_VIDEO_WATCHED);
  progress.Save();
}

void MenuManager::OnVideoFailed() {}
