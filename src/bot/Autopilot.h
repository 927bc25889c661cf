#pragma once
// The game playing itself (--autopilot, the main menu's attract mode): before each frame it looks at what
// the camera shows, as a player would, lets the bot's brain decide, and presses through the game's own
// input: Space to jump, the gamepad's right stick to aim, Return on the menus' focused button (PLAY, RUN,
// AGAIN). So a run it plays is recorded, and replays, like anyone's. At each run's end it logs one line:
// "autopilot: seconds=S score=N end=died|won cause=WHAT in_view=S", what killed and how long it was seen.

#include <cstdint>
#include <map>
#include <string>
#include <glm/vec2.hpp>
#include <vector>

#include "bot/BotBrain.h"
#include "platform/input/Key.h"

namespace platform {
class Engine;
}

class Autopilot {
 public:
  // `runs`: how many runs to play; 0 for no end. Then it asks the game to quit, when `quitWhenDone`.
  Autopilot(BotTraits traits, std::uint32_t seed, int runs = 0, bool quitWhenDone = true);

  // The input of the frame about to run.
  void Feed(platform::Engine& engine);

  // What it gave the frame it fed last: the keys it pressed, and where it held the stick.
  const std::vector<platform::Key>& Pressed() const { return pressed_; }
  glm::vec2 Stick() const { return stick_; }
  // Its runs are played out and it waits at the game-over menu (or the game is back in the main menu).
  bool Done() const { return done_; }

 private:
  void Play(platform::Engine& engine);
  void PressWhenDue(platform::Engine& engine, double now);
  void Press(platform::Engine& engine, platform::Key key);
  void ReportRun(const class GameController& game, double now) const;
  void HoldStick(platform::Engine& engine, glm::vec2 stick);

  BotBrain brain_;
  int runs_;
  bool quitWhenDone_;
  int runsPlayed_ = 0;
  bool playing_ = false;
  bool done_ = false;
  std::vector<platform::Key> pressed_;
  double runStartedAt_ = 0;
  Sight lastSight_;                           // of the run being played
  std::map<std::string, double> firstSeen_;  // when each thing in it came into view
  glm::vec2 stick_{0.0f};
  double nextMenuPress_ = 0;
};
