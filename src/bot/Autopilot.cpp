#include "bot/Autopilot.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "core/GameController.h"
#include "platform/app/Engine.h"
#include "platform/base/Log.h"
#include "ui/KeyBindings.h"
#include "ui/MenuManager.h"
#include "ui/PlayerOptions.h"

namespace {

// A menu's button is pressed once it has been open a moment, as a player reads it first.
constexpr double kMenuPressSeconds = 0.5;
// Sums of frame deltas drift by a few ulps; a press due within this is due.
constexpr double kTolerance = 1e-9;

GameController* FindGame() {
  platform::SceneObject* holder = platform::Find("GameController");
  return holder ? holder->GetComponent<GameController>() : nullptr;
}

// The camera's list as the brain reads it.
Sight SightOf(const std::vector<platform::SeenObject>& seen, double time) {
  Sight sight{time, {}};
  sight.things.reserve(seen.size());
  for (const platform::SeenObject& object : seen) {
    const platform::Handle handle = object.object->GetHandle();
    sight.things.push_back({std::to_string(handle.index) + ':' + std::to_string(handle.generation), object.object->name,
                            object.object->tag, glm::vec2(object.bounds.center), 2.0f * glm::vec2(object.bounds.extents),
                            object.health});
  }
  return sight;
}

// The key the player chose for jumping (Space unless they changed it).
platform::Key JumpKey() {
  const KeyBindings& keys = PlayerOptions::Instance ? PlayerOptions::Instance->keys : KeyBindings::Defaults();
  return keys.keyboard[static_cast<size_t>(KeyAction::Jump)];
}

}  // namespace

Autopilot::Autopilot(BotTraits traits, std::uint32_t seed, int runs, bool quitWhenDone)
    : traits_(traits), seed_(seed), brain_(traits, seed), runs_(runs), quitWhenDone_(quitWhenDone) {}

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
  if (platform::Scenes::ActiveName() != scene_) {
    scene_ = platform::Scenes::ActiveName();
    menuSeconds_ = 0;
  }
  GameController* game = FindGame();
  // The ending plays on with the player in the world, and its landing waits for the feet.
  const bool live = game && (!game->paused || game->isEndgame) &&
                    (game->playerState == PlayerState::Running || game->playerState == PlayerState::Areal);
  if (live) {
    Play(engine, *game);
    return;
  }
  if (stick_ != glm::vec2(0.0f)) HoldStick(engine, glm::vec2(0.0f));
  // A run ends in a death, or won when the ending has taken the game out of the run's scene; a pause is
  // no end.
  if (playing_ && !game) EndRun(RunEnd{"won", "-", 0});
  else if (playing_ && game->playerState == PlayerState::Dead) EndRun(watch_.Died(game->deathCause));
  else if (playing_ && game->playerState == PlayerState::Still) EndRun(RunEnd{});
  const bool runOver = !game || game->menuManager->IsSpecificMenuOpen("GameOverMenu");
  done_ = runs_ > 0 && runsPlayed_ >= runs_ && runOver;
  if (done_) {
    if (quitWhenDone_) engine.app.Quit();
    return;
  }
  // The intro and the main menu (PLAY), the start menu (RUN), the game-over menu (AGAIN), a pause (RESUME):
  // Return presses the button a menu focuses first. A dead player waits for the game-over menu.
  if (game && game->playerState == PlayerState::Dead && !runOver) return;
  menuSeconds_ += engine.clock.FrameDelta();
  PressWhenDue(engine);
}

void Autopilot::Play(platform::Engine& engine, const GameController& game) {
  if (!playing_) {
    playing_ = true;
    runSeconds_ = 0;
    watch_ = RunWatch();
    // The first run's brain is the seed's; each later one draws its own.
    if (runsPlayed_ > 0) brain_ = BotBrain(traits_, seed_ ^ (static_cast<std::uint32_t>(runsPlayed_) * 0x9E3779B9u));
  }
  runSeconds_ += engine.clock.FrameDelta();
  score_ = game.score;
  platform::ListView(engine.world, seen_);
  watch_.Saw(SightOf(seen_, runSeconds_));
  const BotInputs inputs = brain_.Think(watch_.Last());
  if (inputs.jump) Press(engine, JumpKey());
  if (!inputs.aiming) return;
  const float radians = inputs.aimDegrees * std::numbers::pi_v<float> / 180.0f;
  HoldStick(engine, {std::cos(radians), std::sin(radians)});
}

void Autopilot::EndRun(const RunEnd& end) {
  playing_ = false;
  ++runsPlayed_;
  menuSeconds_ = 0;
  char line[256];
  std::snprintf(line, sizeof line, "autopilot: seconds=%.1f score=%d end=%s cause=%s in_view=%.2f", runSeconds_, score_,
                end.how.c_str(), end.cause.c_str(), end.inView);
  platform::Log::Info(line);
}

void Autopilot::PressWhenDue(platform::Engine& engine) {
  if (menuSeconds_ + kTolerance < kMenuPressSeconds) return;
  Press(engine, platform::Key::Return);
  menuSeconds_ = 0;
}
