#pragma once
// Shows a replay in a window: its frames unseen and as fast as they run until its run starts, then at
// the pace they were played, held a moment at the end of a replay that ran to it. The engine draws the recorded screen, which SDL
// scales into the window whatever its size. Any key, click or touch, or closing the window, ends it.

#include <SDL.h>

#include <memory>

#include "platform/script/ScriptContext.h"
#include "platform/window/WindowOptions.h"

namespace platform {

class Window;

class ReplayWindow : public FrameWatcher {
 public:
  explicit ReplayWindow(Window& window) : window_(window) {}

  void ShowFromHere(Engine& engine) override;
  void FrameRan(Engine& engine) override;
  void Ended(Engine& engine) override;

 private:
  void Aim(Engine& engine);

  Window& window_;
  bool showing_ = false;
  bool left_ = false;  // the player asked to leave
  Uint64 shownAt_ = 0;
  double shownAtGameTime_ = 0;
};

// --replay: a window of its own. Null, with the reason logged, when no window opens.
std::unique_ptr<FrameWatcher> OpenReplayWindow(const WindowOptions& options);

}  // namespace platform
