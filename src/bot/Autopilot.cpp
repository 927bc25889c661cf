#include "bot/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>

#include "core/GameController.h"
#include "platform/app/Engine.h"
#include "platform/script/SeenHealth.h"
#include "platform/base/Log.h"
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
    Play(engine);
    return;
  }
  if (stick_ != glm::vec2(0.0f)) HoldStick(engine, glm::vec2(0.0f));
  if (playing_) {
    playing_ = false;
    ++runsPlayed_;
    if (game) ReportRun(*game, now);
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
  if (!playing_) {
    firstSeen_.clear();
    runStartedAt_ = engine.clock.GameTime();
  }
  playing_ = true;
  lastSight_ = SightOf(engine.world, engine.clock.GameTime());
  for (const SeenThing& thing : lastSight_.things) firstSeen_.emplace(thing.id, lastSight_.time);
  const BotInputs inputs = brain_.Think(lastSight_);
  if (inputs.jump) Press(engine, platform::Key::Space);
  if (!inputs.aiming) return;
  const float radians = inputs.aimDegrees * std::numbers::pi_v<float> / 180.0f;
  HoldStick(engine, {std::cos(radians), std::sin(radians)});
}

namespace {

// Gap between two boxes (0 when they touch or overlap).
float Gap(const SeenThing& a, const SeenThing& b) {
  const float dx = std::max({0.0f, a.Left() - b.Right(), b.Left() - a.Right()});
  const float dy = std::max({0.0f, a.Bottom() - b.Top(), b.Bottom() - a.Top()});
  return std::hypot(dx, dy);
}

}  // namespace

void Autopilot::ReportRun(const GameController& game, double now) const {
  std::string cause = game.isEndgame ? "-" : game.deathCause == "KillZone" ? "fell" : game.deathCause;
  double inView = 0;
  const SeenThing* player = lastSight_.FirstTagged("Player");
  const SeenThing* killer = nullptr;
  for (const SeenThing& thing : lastSight_.things)
    if (player && thing.tag == "Enemy" && (!killer || Gap(thing, *player) < Gap(*killer, *player))) killer = &thing;
  if (game.deathCause == "Enemy" && killer) {
    cause = killer->name.substr(0, killer->name.find("(Clone)"));
    inView = lastSight_.time - firstSeen_.at(killer->id);
  }
  char line[256];
  std::snprintf(line, sizeof line, "autopilot: seconds=%.1f score=%d end=%s cause=%s in_view=%.2f", now - runStartedAt_, game.score,
                game.isEndgame ? "won" : "died", cause.c_str(), inView);
  platform::Log::Info(line);
}

void Autopilot::PressWhenDue(platform::Engine& engine, double now) {
  if (now < nextMenuPress_) return;
  Press(engine, platform::Key::Return);
  nextMenuPress_ = now + kMenuPressSeconds;
}
