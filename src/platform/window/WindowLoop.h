#pragma once
// The game's frames in a window, one per Step: natively in a loop, in a browser once per animation frame.
// Frame deltas come from the real clock, at most 1/3 s; a longer frame (a breakpoint, a dragged window)
// counts as that long, and up to it a frame runs in steps, so a hitch changes only time. An idle game
// rests: while the game says nothing moves (App::MayRest) the loop draws four frames a second, and while
// the window is minimised or hidden it draws nothing and runs ten; an event wakes it at once.

#include <SDL.h>

#include <filesystem>
#include <future>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>

#include "platform/window/EventPump.h"
#include "platform/window/Window.h"
#include "platform/window/WindowOptions.h"

namespace platform {

class WindowLoop {
 public:
  // The engine is made on a second thread while SDL makes the window and its renderer, which is most
  // of the start and needs nothing of the engine's; SDL's video is up first, so that only the engine's
  // sound device opens beside the window's making.
  WindowLoop(const EngineStart& start, const WindowOptions& options);
  // A page has one thread: its engine comes made.
  WindowLoop(std::unique_ptr<Engine> engine, const WindowOptions& options);

  // Whether the window could open and the engine start; logs why the window did not (the engine's
  // start logs its own).
  bool Open();
  // False once the game or the player quits, or the frames asked for are done.
  bool Step();
  // False when the screenshot asked for could not be written.
  bool Finish();

  Engine& GetEngine() { return *engine_; }

  // Told by the page the moment it is hidden, left or blurred: frames stop while a page is hidden, so
  // what losing focus does (saving, pausing) cannot wait for the next one. And when it is seen again.
  void FocusLost() { pump_->FocusLost(); }
  void FocusGained() { pump_->FocusGained(); }

 private:
  // Draw submissions per frame over a windowed run, printed when it was asked for a number of frames.
  struct Tally {
    long long frames = 0;
    long long submissions = 0;
    int fewest = 0, most = 0;
    long long triangles = 0;

    void Add(const DrawStats& stats);
  };

  // The game goes (saving as at a quit), the replay shows in this window, and a new game comes back;
  // false when it could not.
  bool WatchAndComeBack(const std::filesystem::path& replay);
  bool WriteScreenshotIfAsked();
  void PrintTally() const;

  std::unique_ptr<Engine> engine_;
  WindowOptions options_;
  std::future<std::unique_ptr<Engine>> starting_;  // before the window, which starts it
  Window window_;
  std::optional<EventPump> pump_;  // made again with each engine
  Tally tally_;
  Uint64 start_ = 0;
  long long lastMicros_ = 0;  // of the last frame's start, since start_
  glm::vec2 screen_{0.0f};
  double firstFrameAfter_ = 0;
};

}  // namespace platform
