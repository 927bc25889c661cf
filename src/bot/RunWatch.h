#pragma once
// How a bot's run ended, told the same way by every bot (the autopilot in the game, the pipe bot of the
// tests): it keeps the last sight of the run and when each thing in it first came into view, and at a
// death names the killer from them. It knows no engine: only sights and the cause the game gives.

#include <map>
#include <string>
#include <string_view>

#include "bot/Sight.h"

struct RunEnd {
  std::string how = "alive";  // "died", "won" (the ending played to its end), or "alive" (time ran out)
  std::string cause = "-";    // the killer's name without "(Clone)", "fell", "carried off", or "-"
  double inView = 0;          // seconds the killer had been in view
};

class RunWatch {
 public:
  // Each frame of the run, in order.
  void Saw(const Sight& sight);
  // The game's cause of the death (the tag of what touched the player: "Enemy", "KillZone"), told from
  // the frame seen last before it.
  RunEnd Died(std::string_view deathCause) const;

  const Sight& Last() const { return last_; }

 private:
  Sight last_;
  std::map<std::string, double, std::less<>> firstSeen_;
};
