/*
 * Plays a replay into a window by following the engine's frames. Until ShowFromHere, FrameRan only
 * looks for a wish to leave; after it, each frame is presented and then held back to the recorded
 * pace. Ended takes the window's renderer away from the engine and restores the window's own
 * scaling.
 */
#include "platform/window/ReplayWindow.h"

#include "platform/app/Engine.h"
#include "platform/base/Log.h"
#include "platform/window/Ticks.h"
#include "platform/window/Window.h"

namespace platform {

namespace {

bool LeaveAsked() {
  SDL_Event event;
  bool leave = false;
  // Reads the queue to its end even once the answer is known, so no older key press is left for a
  // later call.
  while (SDL_PollEvent(&event)) {
    leave = leave || event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && !event.key.repeat) ||
            event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN;
  }
  return leave;
}

// Owns the window as well as its watcher; window_ is declared first because shown_ keeps a
// reference to it.
class ReplayInItsWindow : public FrameWatcher {
 public:
  explicit ReplayInItsWindow(const WindowOptions& options) : window_(options), shown_(window_) {}
  const std::string& Error() const { return window_.Error(); }
  void FrameRan(Engine& engine) override { shown_.FrameRan(engine); }
  void ShowFromHere(Engine& engine) override { shown_.ShowFromHere(engine); }
  void Ended(Engine& engine) override { shown_.Ended(engine); }

 private:
  Window window_;
  ReplayWindow shown_;
};

}  // namespace

void ReplayWindow::ShowFromHere(Engine& engine) {
  showing_ = true;
  shownAt_ = SDL_GetPerformanceCounter();
  shownAtGameTime_ = engine.clock.RealTime();
  Aim(engine);
}

void ReplayWindow::FrameRan(Engine& engine) {
  if (LeaveAsked()) {
    left_ = true;
    App::Quit();
  }
  if (!showing_) return;
  SDL_RenderPresent(window_.Renderer());
  Aim(engine);  // a launch may have put a new engine in place
  // Both times count from ShowFromHere, so errors do not add up: with 2.00 s due and 1.99 s gone
  // it waits about 10 ms, and a late frame waits not at all.
  const double due = engine.clock.RealTime() - shownAtGameTime_;
  const double now = Seconds(SDL_GetPerformanceCounter() - shownAt_);
  if (due > now) SDL_Delay(static_cast<Uint32>((due - now) * 1000.0));
}

void ReplayWindow::Ended(Engine& engine) {
  engine.renderer.SetTarget(nullptr);
  const Uint64 until = SDL_GetPerformanceCounter() + 2 * SDL_GetPerformanceFrequency();
  // The held last frame is for a replay that ran to its end; one the player left is gone at once.
  while (showing_ && !left_ && SDL_GetPerformanceCounter() < until && !LeaveAsked()) SDL_Delay(20);
  // A logical size of 0 by 0 turns SDL's scaling off, since the window may outlive the replay.
  SDL_RenderSetLogicalSize(window_.Renderer(), 0, 0);
}

void ReplayWindow::Aim(Engine& engine) {
  const glm::vec2 screen = Input::SurfaceSize();
  SDL_RenderSetLogicalSize(window_.Renderer(), static_cast<int>(screen.x), static_cast<int>(screen.y));
  engine.renderer.SetTarget(window_.Renderer());
}

std::unique_ptr<FrameWatcher> OpenReplayWindow(const WindowOptions& options) {
  auto window = std::make_unique<ReplayInItsWindow>(options);
  if (window->Error().empty()) return window;
  Log::Error(window->Error());
  return nullptr;
}

}  // namespace platform
