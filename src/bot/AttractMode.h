#pragma once
// The main menu's attract mode: after kIdleSeconds in the main menu without input, the game plays itself
// (the gameplay scene and the autopilot in it, one run, then back to the main menu). A player's first key, click, touch or stick
// leaves it for the main menu at once. What it plays is no run of the player's: it keeps no replay, the
// progress (gems, best score, upgrades) is put back as it was, and nothing is saved meanwhile (a quit in
// the middle of it keeps the player's save).

#include <cstdint>
#include <optional>

#include "bot/Autopilot.h"

namespace platform {
class Engine;
}

class AttractMode {
 public:
  static constexpr double kIdleSeconds = 30;

  explicit AttractMode(std::uint32_t seed) : seed_(seed) {}

  // As the engine's input source: before each frame.
  void Feed(platform::Engine& engine);

 private:
  struct Progress {
    int bestScore, totalGems, shieldHits, shotganDuration;
  };

  bool PlayerGaveInput() const;
  void Start(platform::Engine& engine);
  void Leave(platform::Engine& engine);

  std::uint32_t seed_;
  double idle_ = 0;
  std::optional<Autopilot> pilot_;
  std::optional<Progress> progress_;  // as the player left it
};
