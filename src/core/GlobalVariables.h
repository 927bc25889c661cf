#pragma once
// The progress that outlives runs and launches: best score, gems, upgrade levels, and the shop's caps and
// prices. One process-wide instance, loaded from the stored settings when it is created: the first
// scene's. A later scene's copy goes at once, and a value its scene data sets is ignored, with a warning.

#include <array>
#include <cstddef>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class GlobalVariables : public platform::Component {
 public:
  static void Bind();
  static inline platform::Ref<GlobalVariables> Instance;

  int bestScore = 0;
  int jumpButtonCode = 0;
  int fireButtonCode = 1;
  int controllScheme = 0;
  int totalGems = 3;
  int shieldHits = 1;
  int shotganDuration = 5;
  int endgameDistance = 1000;
  int maxShieldHits = 3;
  int maxShotganDuration = 10;
  int shieldHitsUpgradeCostPerHit = 3;
  int shotganDurationUpgradeCostPerSecond = 2;

  void OnCreate() override;
  void OnFocusChanged(bool focused) override;
  void OnAppPaused(bool paused) override;
  void OnQuit() override;
  void OnSceneLoading() override;

  // Writes the five stored keys and flushes the store.
  void Save();
  // The save of a purchase just paid from totalGems: false, with nothing saved, when another game on
  // the same save has spent those gems meanwhile.
  bool SavePurchase();
  void SwapControlls() {}

  // For the game-over panel's offer of ASSIST, kept for the launch and never stored: deaths in a row
  // before the first boss, and whether the offer was made.
  int earlyDeathsInARow = 0;
  bool assistOffered = false;

 private:
  static constexpr std::size_t kStoredFields = 4;
  // The progress read back from the store, in the order of its keys.
  std::array<int, kStoredFields> StoredValues() const;
  void StoreFields() const;
  bool IsTheInstance() const;
  void WarnOfIgnoredValues();

  std::array<int, kStoredFields> readAtStart_{};  // the progress as the store gave it at the start
};
