#include "core/GlobalVariables.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <string>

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
// The keys read back at the start, in the order of StoredValues.
constexpr const char* kStoredKeys[] = {kScoreBest, kTotalGems, kShieldHits, kShotgunDuration};

// The highest level whose next price, pricePerLevel × (level + 1), is still an int.
int HighestPricedLevel(int pricePerLevel) { return std::numeric_limits<int>::max() / std::max(pricePerLevel, 1) - 1; }

// A stored count as play leaves it: a whole number from 0 to `highest`, merged with another game's by
// `merge`. The store refuses anything else (with a warning naming the file and the key), and the field
// keeps its default.
void LoadCount(platform::StoredSettings& settings, const char* key, platform::CountMerge merge, int& field,
               int highest = std::numeric_limits<int>::max()) {
  settings.DeclareCount(key, {merge, field, 0, highest});
  field = settings.GetInt(key, field);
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
      .Operation<&GlobalVariables::Save>("Save")
      .Operation<&GlobalVariables::SwapControlls>("SwapControlls");
}

void GlobalVariables::OnCreate() {
  if (!ClaimProcessWideInstance(Instance, *this)) {
    WarnOfIgnoredValues();
    return;
  }
  // Gems earned and spent in two games on one save add up; a best score and a level keep the larger.
  auto& settings = platform::StoredSettings::Current();
  using platform::CountMerge;
  LoadCount(settings, kScoreBest, CountMerge::Larger, bestScore);
  LoadCount(settings, kTotalGems, CountMerge::AddDifference, totalGems);
  // A level above the shop's cap stays (the cap may have been lowered since); one the shop cannot price
  // does not.
  LoadCount(settings, kShieldHits, CountMerge::Larger, shieldHits, HighestPricedLevel(shieldHitsUpgradeCostPerHit));
  LoadCount(settings, kShotgunDuration, CountMerge::Larger, shotganDuration,
            HighestPricedLevel(shotganDurationUpgradeCostPerSecond));
  readAtStart_ = StoredValues();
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

// The progress lives on across the load, and the replay that starts there reads it from the store: a
// value that changed since the store was read and that the store does not hold yet is put there (saved to
// disk as ever, at the next save). Keys a first launch never stored stay absent while nothing changed.
void GlobalVariables::OnSceneLoading() {
  if (!IsTheInstance()) return;
  auto& settings = platform::StoredSettings::Current();
  const std::array<int, kStoredFields> now = StoredValues();
  for (std::size_t i = 0; i < kStoredFields; ++i)
    if (settings.GetInt(kStoredKeys[i], readAtStart_[i]) != now[i]) settings.SetInt(kStoredKeys[i], now[i]);
}

std::array<int, GlobalVariables::kStoredFields> GlobalVariables::StoredValues() const {
  return {bestScore, totalGems, shieldHits, shotganDuration};
}

void GlobalVariables::StoreFields() const {
  auto& settings = platform::StoredSettings::Current();
  settings.SetInt(kScoreBest, bestScore);
  settings.SetInt(kControllScheme, controllScheme);
  settings.SetInt(kTotalGems, totalGems);
  settings.SetInt(kShieldHits, shieldHits);
  settings.SetInt(kShotgunDuration, shotganDuration);
}

void GlobalVariables::Save() {
  StoreFields();
  platform::StoredSettings::Current().Save();
}

bool GlobalVariables::SavePurchase() {
  StoreFields();
  return platform::StoredSettings::Current().SavePurchase(kTotalGems) != platform::SaveOutcome::Refused;
}
