#pragma once
// A run of the gameplay scene that lasts: plain ground only, no enemies, the player unhurt, a jump every
// second. The benchmarks of whole frames measure this, not a game-over screen.

#include <memory>

#include "platform/app/Engine.h"

class GameController;

class LiveRun {
 public:
  LiveRun();
  ~LiveRun();
  LiveRun(const LiveRun&) = delete;
  LiveRun& operator=(const LiveRun&) = delete;

  // One frame of 1/60 s.
  void Frame();
  // The player is alive and the ground still moving.
  bool StillRunning() const;
  platform::Engine& Engine() { return *engine_; }

 private:
  std::unique_ptr<platform::Engine> engine_;
  GameController* game_ = nullptr;
  long long frames_ = 0;
};
