#pragma once
// A player's mind without hands: it reads only what the camera shows (a Sight a frame), acts on what it
// saw `reactionSeconds` ago, plans its jumps over the ground ahead and aims at the most urgent threat.
// Its presses come up to `jumpErrorSeconds` early or late and its aim is off by up to
// `aimNoiseDegrees`. With all three at 0 it plays perfectly. It knows no engine: whatever turns the
// world into sights (a pipe reading `view`, or the game itself) can drive it.

#include <cstdint>
#include <deque>
#include <optional>
#include <random>

#include "bot/Sight.h"

struct BotTraits {
  double reactionSeconds = 0.2;
  double jumpErrorSeconds = 0.1;
  double aimNoiseDegrees = 2;

  static BotTraits Human() { return {}; }
  static BotTraits Perfect() { return {0, 0, 0}; }
};

// What to press in this frame.
struct BotInputs {
  bool jump = false;
  bool aiming = false;   // false: the hands rest (nothing has been worth aiming at yet)
  float aimDegrees = 0;  // 0 is to the right, 90 straight up
};

class BotBrain {
 public:
  BotBrain(BotTraits traits, std::uint32_t seed);

  // Once per frame, with what the camera shows now; frames come in order of time.
  BotInputs Think(const Sight& now);

 private:
  struct Seen {
    const Sight* sight = nullptr;
    const Sight* before = nullptr;  // the frame before it, for how things move
  };

  Seen Perceived(double now) const;
  void PlanJumps(const Seen& seen, double now);
  void PlanGroundJump(const Sight& sight, const SeenThing& player, double now);
  std::optional<float> ChooseAim(const Seen& seen, double now);
  glm::vec2 Velocity(const SeenThing& thing, const Seen& seen) const;
  double Error(double most);

  BotTraits traits_;
  std::mt19937 random_;
  std::deque<Sight> memory_;
  float groundSpeed_ = 0;         // learnt from the ground's motion
  std::optional<double> pressAt_;  // the next press planned
  std::optional<double> airJumpAt_;
  double nextTakeOff_ = 1e9;  // when the ground ahead asks for the next jump, as last planned
  double lastPress_ = -1e9;
  int pressesSinceLanding_ = 0;
  float aimDegrees_ = 0;
  bool aiming_ = false;
  float aimNoise_ = 0;
  double aimNoiseUntil_ = -1;
};
