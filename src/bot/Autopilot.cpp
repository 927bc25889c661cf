#include "bot/Autopilot.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>

#include "core/GameController.h"
#include "platform/app/Engine.h"
#include "platform/app/script/SeenHealth.h"
#include "ui/MenuManager.h"

namespace {

// A menu's button is pressed once it has been open a moment, as a player reads it first.
constexpr double kMenuPressSeconds = 0.5;

// What the camera shows, as the script's `view` lists it: the bot sees exactly what a program over
// the script pipe sees.
Sight SightOf(const platform::World& world, double now) {
  std::ostringstream listed;
  platform::PrintView(world, listed);
  std::istringstream lines(listed.str());
  Sight sight{now, {}};
  for (std::string line; std::getline(lines, line);)
    if (std::optional<SeenThing> thing = ParseObjectLine(line)) sight.things.push_back(std::move(*thing));
  return sight;
}

GameController* FindGame() {
  platform::SceneObject* holder = platform::Find("GameController");
  return holder ? holder->GetComponent<GameController>() : nullptr;
}

}  // namespace

Autopilot::Autopilot(BotTraits traits, std::uint32_t seed, int runs, bool quitWhenDone)
    : brain_(traits, seed), runs_(runs), quitWhenDone_(quitWhenDone) {}

void Autopilot::Press(platform::Engine& engine, platform::Key key) {
  engine.input.QueueKeyDown(key);
  engine.input.QueueKeyUp(key);
  pressed_.push_back(key);
}

void Autopilot::HoldStick(platform::Engine& engine, glm::vec2 stick) {
  engine.input.SetRightStick(stick);
  stick_ = stick;
}

void Autopilot::Feed(platform::Engine& engine) {
  pressed_.clear();
  const double now = engine.clock.GameTime();
  GameController* game = FindGame();
  const bool live = game && !game->paused && !game->isEndgame &&
                    (game->playerState == PlayerState::Running || game->playerState == PlayerState::Areal);
  if (live) {
    playing_ = true;
    Play(engine);
    return;
  }
  if (stick_ != glm::vec2(0.0f)) HoldStick(engine, glm::vec2(0.0f));
  if (playing_) {
    playing_ = false;
    ++runsPlayed_;
  }
  const bool runOver = !game || game->menuManager->IsSpecificMenuOpen("GameOverMenu");
  done_ = runs_ > 0 && runsPlayed_ >= runs_ && runOver;
  if (done_) {
    if (quitWhenDone_) engine.app.Quit();
    return;
  }
  // The intro and the main menu (PLAY), the start menu (RUN), the game-over menu (AGAIN), a pause (RESUME):
  // Return presses the button a menu focuses first. A dead player waits for the game-over menu.
  if (game && game->playerState == PlayerState::Dead && !runOver) return;
  PressWhenDue(engine, now);
}

void Autopilot::Play(platform::Engine& engine) {
  const BotInputs inputs = brain_.Think(SightOf(engine.world, engine.clock.GameTime()));
  if (inputs.jump) Press(engine, platform::Key::Space);
  if (!inputs.aiming) return;
  const float radians = inputs.aimDegrees * std::numbers::pi_v<float> / 180.0f;
  HoldStick(engine, {std::cos(radians), std::sin(radians)});
}

void Autopilot::PressWhenDue(platform::Engine& engine, double now) {
  if (now < nextMenuPress_) return;
  Press(engine, platform::Key::Return);
  nextMenuPress_ = now + kMenuPressSeconds;
}
