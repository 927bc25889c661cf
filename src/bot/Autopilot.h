#pragma once
// The game playing itself (--autopilot, the main menu's attract mode): the one driver of the bot's brain
// in the game. Before each frame it reads what the camera shows (the list the script's `view` prints),
// lets the brain decide, and presses through the game's own input: the jump key (Space unless the
// player chose another), the gamepad's right stick to aim, Return on the menus' focused button (PLAY,
// RUN, AGAIN) once a menu has been open a moment. It plays on through the ending until the game leaves
// the run's scene. Its brain's clock is the run's own (seconds since the run began, summed from the
// frames), so that a run plays the same however long the intro and menus took before it; each run has
// a brain of its own. At each run's end it logs one line:
// "autopilot: seconds=S score=N end=died|won cause=WHAT in_view=S", what killed and how long it was seen.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "bot/BotBrain.h"
#include "bot/RunWatch.h"
#include "platform/input/Key.h"
#include "platform/script/SeenHealth.h"

namespace platform {
class Engine;
}
class GameController;

class Autopilot {
 public:
  // `runs`: how many runs to play; 0 for no end. Then it asks the game to quit, when `quitWhenDone`.
  Autopilot(BotTraits traits, std::uint32_t seed, int runs = 0, bool quitWhenDone = true);

  // The input of the frame about to run.
  void Feed(platform::Engine& engine);

  // What it gave the frame it fed last: the keys it pressed, and where it held the stick.
  const std::vector<platform::Key>& Pressed() const { return pressed_; }
  glm::vec2 Stick() const { return stick_; }
  // Its runs are played out and it waits at the game-over menu, or the ending has brought back the main menu.
  bool Done() const { return done_; }

 private:
  void Play(platform::Engine& engine, const GameController& game);
  void EndRun(const RunEnd& end);
  void PressWhenDue(platform::Engine& engine);
  void Press(platform::Engine& engine, platform::Key key);
  void HoldStick(platform::Engine& engine, glm::vec2 stick);

  BotTraits traits_;
  std::uint32_t seed_;
  BotBrain brain_;  // a fresh one each run, as its clock starts again
  int runs_;
  bool quitWhenDone_;
  int runsPlayed_ = 0;
  bool playing_ = false;
  bool done_ = false;
  std::vector<platform::Key> pressed_;
  double runSeconds_ = 0;  // the brain's clock
  int score_ = 0;           // of the run being played, as last seen
  RunWatch watch_;
  std::vector<platform::SeenObject> seen_;
  glm::vec2 stick_{0.0f};
  std::string scene_;        // the active scene as last seen
  double menuSeconds_ = 0;  // since the scene loaded or the last press, while not playing
};
