#include "core/GlobalVariables.h"

#include "common/ProcessWideInstance.h"
#include "platform/app/StoredSettings.h"
#include "platform/reflect/Bind.h"

namespace {

constexpr const char* kScoreBest = "ScoreBest";
constexpr const char* kControllScheme = "ControllScheme";
constexpr const char* kTotalGems = "TotalGems";
constexpr const char* kShieldHits = "ShieldHits";
constexpr const char* kShotgunDuration = "ShotgunDuration";

void LoadIfStored(const platform::StoredSettings& settings, const char* key, int& field) {
  if (settings.HasKey(key)) field = settings.GetInt(key, field);
}

}  // namespace

void GlobalVariables::Bind() {
  platform::BindComponent<GlobalVariables>("GlobalVariables")
      .Field("bestScore", &GlobalVariables::bestScore)
      .Field("jumpButtonCode", &GlobalVariables::jumpButtonCode)
      .Field("fireButtonCode", &GlobalVariables::fireButtonCode)
      .Field("controllScheme", &GlobalVariables::controllScheme)
      .Field("totalGems", &GlobalVariables::totalGems)
      .Field("shieldHits", &GlobalVariables::shieldHits)
      .Field("shotganDuration", &GlobalVariables::shotganDuration)
      .Field("endgameDistance", &GlobalVariables::endgameDistance)
      .Field("maxShieldHits", &GlobalVariables::maxShieldHits)
      .Field("maxShotganDuration", &GlobalVariables::maxShotganDuration)
      .Field("shieldHitsUpgradeCostPerHit", &GlobalVariables::shieldHitsUpgradeCostPerHit)
      .Field("shotganDurationUpgradeCostPerSecond", &GlobalVariables::shotganDurationUpgradeCostPerSecond)
      .Operation("Save", &GlobalVariables::Save)
      .Operation("SwapControlls", &GlobalVariables::SwapControlls);
}

void GlobalVariables::OnCreate() {
  if (!ClaimProcessWideInstance(Instance, *this)) return;
  const auto& settings = platform::StoredSettings::Current();
  LoadIfStored(settings, kScoreBest, bestScore);
  LoadIfStored(settings, kTotalGems, totalGems);
  LoadIfStored(settings, kShieldHits, shieldHits);
  LoadIfStored(settings, kShotgunDuration, shotganDuration);
}

// A later scene's copy lives until the end of its first frame; it must not save its defaults over the
// progress meanwhile.
bool GlobalVariables::IsTheInstance() const { return Instance.Get() == this; }

void GlobalVariables::OnFocusChanged(bool focused) {
  if (!focused && IsTheInstance()) Save();
}

void GlobalVariables::OnAppPaused(bool paused) {
  if (paused && IsTheInstance()) Save();
}

// A desktop window can be closed without losing focus first.
void GlobalVariables::OnQuit() {
  if (IsTheInstance()) Save();
}

void GlobalVariables::Save() {
  auto& settings = platform::StoredSettings::Current();
  settings.SetInt(kScoreBest, bestScore);
  settings.SetInt(kControllScheme, controllScheme);
  settings.SetInt(kTotalGems, totalGems);
  settings.SetInt(kShieldHits, shieldHits);
  settings.SetInt(kShotgunDuration, shotganDuration);
  settings.Save();
}
