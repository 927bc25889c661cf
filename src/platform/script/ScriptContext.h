#pragma once
// What one script run shares with its commands: the engine, the log lines so far, where results go and
// the frame delta.

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <ostream>
#include <string>

#include "platform/script/LogRecorder.h"
#include "platform/script/ScriptLines.h"
#include "platform/reflect/Value.h"

namespace platform {

class Engine;
class SceneObject;

// What `launch` and `resume` ask of the run: the game started afresh, as a launch seeded with `seed` on a
// screen of that size, finding the settings stored now; the command then loads its scene. `engine`
// stays valid: the new engine takes its place.
using Relaunch = std::function<void(std::uint32_t seed, glm::vec2 screen)>;

// Sees every frame a script runs: the window that shows a replay (--replay).
class FrameWatcher {
 public:
  virtual ~FrameWatcher() = default;
  virtual void FrameRan(Engine& engine) = 0;
  // The replay's run starts: what comes before it runs unseen.
  virtual void ShowFromHere(Engine& engine) = 0;
  // The script is over.
  virtual void Ended(Engine& engine) = 0;
};

struct ScriptContext {
  Engine& engine;
  LogRecorder& log;
  std::ostream& out;
  double frameDelta;  // of each frame the script runs; a long one runs in steps (SteppedFrame.h)
  Relaunch relaunch = nullptr;  // none: `launch` cannot run
  FrameWatcher* watcher = nullptr;

  // One frame of frameDelta, shown to the watcher.
  void RunFrame() const;
  // Both stop after a frame in which the game asked to quit.
  void RunFrames(long long count) const;
  // Until at least `seconds` more game time has passed. Throws ScriptError when game time stands still
  // (a time scale of 0) for that long, which would otherwise never end.
  void RunSeconds(double seconds) const;

  // The object a SELECTOR names; throws ScriptError when there is none.
  SceneObject& Object(const ScriptWord& selector) const;
  Value Literal(const ScriptWord& word) const;
};

}  // namespace platform
