#include "core/GlobalVariables.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <variant>

#include "common/ProcessWideInstance.h"
#include "platform/base/Log.h"
#include "platform/storage/StoredSettings.h"
#include "platform/object/Scenes.h"
#include "platform/reflect/Bind.h"
#include "platform/reflect/ComponentType.h"

namespace {

constexpr const char* kScoreBest = "ScoreBest";
constexpr const char* kControllScheme = "ControllScheme";
constexpr const char* kTotalGems = "TotalGems";
constexpr const char* kShieldHits = "ShieldHits";
constexpr const char* kShotgunDuration = "ShotgunDuration";

// The highest level whose next price, pricePerLevel × (level + 1), is still an int.
int HighestPricedLevel(int pricePerLevel) { return std::numeric_limits<int>::max() / std::max(pricePerLevel, 1) - 1; }

// A stored count as play leaves it: a whole number from 0 to `highest`. A value of another type keeps the
// field's default, one out of range is clamped; either is logged with its key.
void LoadCount(const platform::StoredSettings& settings, const char* key, int& field,
               int highest = std::numeric_limits<int>::max()) {
  const platform::StoredSettings::Stored* stored = settings.Lookup(key);
  if (!stored) return;
  const int* value = std::get_if<int>(stored);
  if (!value) {
    platform::Log::Warning(std::string("Stored \"") + key + "\" is not a whole number; keeping " +
                           std::to_string(field));
    return;
  }
  field = std::clamp(*value, 0, highest);
  if (field != *value)
    platform::Log::Warning(std::string("Stored \"") + key + "\" " + std::to_string(*value) +
                           " is beyond what play can reach; using " + std::to_string(field));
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
  if (!ClaimProcessWideInstance(Instance, *this)) {
    WarnOfIgnoredValues();
    return;
  }
  const auto& settings = platform::StoredSettings::Current();
  LoadCount(settings, kScoreBest, bestScore);
  LoadCount(settings, kTotalGems, totalGems);
  // A level above the shop's cap stays (the cap may have been lowered since); one the shop cannot price
  // does not.
  LoadCount(settings, kShieldHits, shieldHits, HighestPricedLevel(shieldHitsUpgradeCostPerHit));
  LoadCount(settings, kShotgunDuration, shotganDuration, HighestPricedLevel(shotganDurationUpgradeCostPerSecond));
}

// A balance value typed into a later scene's GlobalVariables would otherwise pass unseen: the live
// instance is the first scene's. Every field this copy holds other than its default was set by the data.
void GlobalVariables::WarnOfIgnoredValues() {
  const platform::ComponentType& type = Type();
  const std::unique_ptr<platform::Component> defaults = type.Create();
  for (const platform::FieldDesc& field : *type.Fields()) {
    const std::string given = field.type->Get(field.address(type.Data(*this))).ToString();
    const std::string standard = field.type->Get(field.address(type.Data(*defaults))).ToString();
    if (given == standard) continue;
    const std::string kept = field.type->Get(field.address(type.Data(*Instance.Get()))).ToString();
    platform::Log::Warning("scene " + platform::Scenes::ActiveName() + ": GlobalVariables." + field.name + " = " +
                           given + " is ignored; only the first scene's GlobalVariables counts, which keeps " +
                           kept);
  }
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
