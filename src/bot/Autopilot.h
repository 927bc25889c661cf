#pragma once
// The game playing itself (--autopilot, the main menu's attract mode): before each frame it looks at what
// the camera shows, as a player would, lets the bot's brain decide, and presses through the game's own
// input: Space to jump, the gamepad's right stick to aim, Return on the menus' focused button (PLAY, RUN,
// AGAIN). So a run it plays is recorded, and replays, like anyone's.

#include <cstdint>

#include "bot/BotBrain.h"

namespace platform {
class Engine;
}

class Autopilot {
 public:
  // `runs`: how many runs to play before asking the game to quit; 0 for no end.
  Autopilot(BotTraits traits, std::uint32_t seed, int runs = 0);

  // The input of the frame about to run.
  void Feed(platform::Engine& engine);

  int RunsPlayed() const { return runsPlayed_; }

 private:
  void Play(platform::Engine& engine);
  void PressWhenDue(platform::Engine& engine, double now);

  BotBrain brain_;
  int runs_;
  int runsPlayed_ = 0;
  bool playing_ = false;
  bool aiming_ = false;
  double nextMenuPress_ = 0;
};
