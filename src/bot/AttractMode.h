#pragma once
// The main menu's attract mode: after kIdleSeconds in the main menu without input, the game plays itself
// (the gameplay scene and the autopilot in it, one run, then back to the main menu; a won run shows the
// ending first). A player's first key, click, touch or stick leaves it for the main menu at once.
// What it plays is no run of the player's: it plays for show (Engine::StartShow), on a throw-away copy
// of the player's store, with a muted host and no ads, and keeps no replay. The player's progress sets
// aside untouched meanwhile and comes back as it was, with whatever it had not saved yet; a quit in the
// middle of the show saves it as any quit does.

#include <cstdint>
#include <optional>

#include "bot/Autopilot.h"
#include "platform/object/Ref.h"

namespace platform {
class Engine;
}
class GlobalVariables;

class AttractMode {
 public:
  static constexpr double kIdleSeconds = 30;

  explicit AttractMode(std::uint32_t seed) : seed_(seed) {}

  // As the engine's input source: before each frame.
  void Feed(platform::Engine& engine);

 private:
  bool PlayerGaveInput() const;
  void Start(platform::Engine& engine);
  void Leave(platform::Engine& engine);
  // The show's own progress goes, and the player's is the game's again.
  void PutBackPlayersProgress();

  std::uint32_t seed_;
  double idle_ = 0;
  std::optional<Autopilot> pilot_;
  platform::Ref<GlobalVariables> playersProgress_;  // set aside during the show
  bool leaving_ = false;                              // the main menu loads at this frame's end
};
