#include "bot/AttractMode.h"

#include <algorithm>

#include "core/GlobalVariables.h"
#include "platform/app/Engine.h"
#include "platform/object/Scenes.h"

namespace {

constexpr const char* kMainMenu = "MainMenu";
constexpr const char* kGameplay = "Gameplay";

}  // namespace

void AttractMode::Feed(platform::Engine& engine) {
  if (leaving_) {
    // The show's scene is gone: nothing of it can touch the player's progress any more.
    leaving_ = false;
    engine.EndShow();
  }
  if (pilot_) {
    if (PlayerGaveInput() || pilot_->Done()) {
      Leave(engine);
      return;
    }
    pilot_->Feed(engine);
    return;
  }
  const bool inMainMenu = platform::Scenes::ActiveName() == kMainMenu;
  const bool input = !platform::Input::KeyEvents().empty() || !platform::Input::PointerEvents().empty() ||
                     platform::Input::RightStick() != glm::vec2(0.0f);
  idle_ = inMainMenu && !input ? idle_ + engine.clock.FrameDelta() : 0;
  if (idle_ >= kIdleSeconds) Start(engine);
}

// What the last frame read that the autopilot did not give it.
bool AttractMode::PlayerGaveInput() const {
  if (!platform::Input::PointerEvents().empty() || platform::Input::RightStick() != pilot_->Stick()) return true;
  const auto& events = platform::Input::KeyEvents();
  const auto& pressed = pilot_->Pressed();
  // Each key the pilot pressed accounts for two events, so one key means exactly 2. The count
  // catches a player using the pilot's own key; the search below catches a different key when the
  // counts happen to agree.
  if (events.size() != 2 * pressed.size()) return true;
  return std::any_of(events.begin(), events.end(), [&](const platform::KeyEvent& event) {
    return std::find(pressed.begin(), pressed.end(), event.key) == pressed.end();
  });
}

void AttractMode::Start(platform::Engine& engine) {
  idle_ = 0;
  if (!engine.StartShow([this] { PutBackPlayersProgress(); })) return;
  // The gameplay scene's own progress claims the game's and reads the show's store.
  playersProgress_ = GlobalVariables::Instance;
  GlobalVariables::Instance = nullptr;
  pilot_.emplace(BotTraits::Human(), seed_ * 7919u + 13u, 1, false);
  // Straight into a run: the main menu's focus may rest on any of its buttons.
  platform::Scenes::Load(kGameplay);
}

void AttractMode::PutBackPlayersProgress() {
  if (GlobalVariables* shows = GlobalVariables::Instance.Get(); shows && shows != playersProgress_.Get())
    platform::Destroy(shows->GetObject());
  GlobalVariables::Instance = playersProgress_;
  playersProgress_ = nullptr;
}

// The show ends once the main menu has replaced its scene, before the menu starts: the menu comes afresh,
// also after the ending brought it back, and shows the player's progress, not the show's.
void AttractMode::Leave(platform::Engine& engine) {
  pilot_.reset();
  idle_ = 0;
  engine.input.SetRightStick(glm::vec2(0.0f));
  platform::Scenes::Load(kMainMenu);
  leaving_ = true;
}
