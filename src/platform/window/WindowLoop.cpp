#include "platform/window/WindowLoop.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include "platform/app/SteppedFrame.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessClock.h"
#include "platform/base/StartMarks.h"
#include "platform/window/ReplayWindow.h"
#include "platform/window/Ticks.h"

namespace platform {

namespace {

// Frames longer than this count as this long.
constexpr double kLongestFrame = 1.0 / 3.0;
// Without vsync the loop rests so as not to draw faster than this.
constexpr double kShortestFrame = 1.0 / 240.0;
// With nothing moving the loop draws no faster than this; minimised or hidden it draws nothing and runs
// no faster than kUnseenFrame. The player's input wakes it at once.
constexpr double kRestingFrame = 1.0 / 4.0;
constexpr double kUnseenFrame = 1.0 / 10.0;

#if defined(__EMSCRIPTEN__)
constexpr bool kMayRest = false;  // a page's frames are paced by the browser
#else
constexpr bool kMayRest = true;
#endif

// The engine's start on a thread of its own: SDL's storage for that thread (its error text) ends with it.
std::unique_ptr<Engine> StartOnThisThread(const EngineStart& start) {
  std::unique_ptr<Engine> engine = start();
  SDL_TLSCleanup();
  return engine;
}

}  // namespace

void WindowLoop::Tally::Add(const DrawStats& stats) {
  fewest = frames == 0 ? stats.submissions : std::min(fewest, stats.submissions);
  most = frames == 0 ? stats.submissions : std::max(most, stats.submissions);
  submissions += stats.submissions;
  triangles += stats.triangles;
  ++frames;
}

WindowLoop::WindowLoop(const EngineStart& start, const WindowOptions& options)
    : options_(options),
      window_(options, [this, &start] { starting_ = std::async(std::launch::async, StartOnThisThread, start); }) {}

WindowLoop::WindowLoop(std::unique_ptr<Engine> engine, const WindowOptions& options)
    : engine_(std::move(engine)), options_(options), window_(options) {}

bool WindowLoop::Open() {
  if (starting_.valid()) engine_ = starting_.get();
  if (!window_.Error().empty()) {
    Log::Error(window_.Error());
    return false;
  }
  if (!engine_) return false;
  pump_.emplace(*engine_, window_);
  engine_->renderer.SetTarget(window_.Renderer());
  MarkStartMoment("window open");
  start_ = SDL_GetPerformanceCounter();
  return true;
}

bool WindowLoop::Step() {
  if (options_.frames >= 0 && tally_.frames >= options_.frames) return false;
  SDL_Event event;
  bool open = true;
  while (SDL_PollEvent(&event)) open = pump_->Handle(event) && open;
  if (!open) return false;
  screen_ = window_.PixelSize();
  engine_->input.SetScreenSize(screen_);

  // Whole microseconds: a replay writes each frame's length in a few digits and reads back the same.
  const Uint64 now = SDL_GetPerformanceCounter();
  const long long micros = std::llround(Seconds(now - start_) * 1e6);
  const double delta = std::min(kLongestFrame, static_cast<double>(micros - lastMicros_) / 1e6);
  lastMicros_ = micros;
  const bool unseen = window_.Unseen();
  if (unseen) engine_->renderer.SetTarget(nullptr);
  RunSteppedFrame(*engine_, delta);
  if (unseen) engine_->renderer.SetTarget(window_.Renderer());
  else SDL_RenderPresent(window_.Renderer());
  if (tally_.frames == 0) {
    firstFrameAfter_ = SecondsSinceProcessStart();
    MarkStartMoment("first frame drawn");
  }
  pump_->StartGamepads();
  tally_.Add(engine_->renderer.LastFrame());
  if (engine_->QuitRequested()) return false;
  if (const std::filesystem::path replay = engine_->app.TakeReplayRequest(); !replay.empty())
    return WatchAndComeBack(replay);
  if (!kMayRest) return true;
  const double spent = Seconds(SDL_GetPerformanceCounter() - now);
  const double shortest = unseen ? kUnseenFrame : engine_->app.Resting() ? kRestingFrame : 0;
  if (spent < shortest) {
    // Waits for an event without taking it: the next Step reads it.
    SDL_WaitEventTimeout(nullptr, static_cast<int>((shortest - spent) * 1000.0));
  } else if (!window_.Vsync() && spent < kShortestFrame) {
    SDL_Delay(static_cast<Uint32>((kShortestFrame - spent) * 1000.0));
  }
  return true;
}

bool WindowLoop::WatchAndComeBack(const std::filesystem::path& replay) {
  if (!options_.watchReplay || !options_.relaunch) return true;
  engine_->NotifyQuit();
  engine_->renderer.SetTarget(nullptr);
  pump_.reset();
  engine_.reset();
  ReplayWindow shown(window_);
  options_.watchReplay(replay, shown);
  engine_ = options_.relaunch();
  if (!engine_) return false;
  pump_.emplace(*engine_, window_);
  engine_->renderer.SetTarget(window_.Renderer());
  // The time spent watching is no frame of the game's.
  lastMicros_ = std::llround(Seconds(SDL_GetPerformanceCounter() - start_) * 1e6);
  return true;
}

bool WindowLoop::Finish() {
  if (!engine_) return false;  // the game could not come back from a replay
  engine_->NotifyQuit();
  const bool pictured = WriteScreenshotIfAsked();
  engine_->renderer.SetTarget(nullptr);
  if (options_.frames >= 0) PrintTally();
  return pictured;
}

bool WindowLoop::WriteScreenshotIfAsked() {
  if (options_.screenshot.empty()) return true;
  std::string error;
  if (!engine_->renderer.WriteScreenshot(options_.screenshot, error)) {
    Log::Error("--screenshot: " + error);
    return false;
  }
  std::cout << "wrote " << options_.screenshot.string() << std::endl;
  return true;
}

void WindowLoop::PrintTally() const {
  const Tally& t = tally_;
  std::cout << "window: " << t.frames << " frames drawn at " << screen_.x << "x" << screen_.y << " by the "
            << window_.RendererName() << " renderer (vsync " << (window_.Vsync() ? "on" : "off") << ") in "
            << Seconds(SDL_GetPerformanceCounter() - start_) << " s; draw submissions per frame: "
            << (t.frames ? static_cast<double>(t.submissions) / static_cast<double>(t.frames) : 0.0)
            << " on average, " << t.fewest << " to " << t.most << "; triangles per frame: "
            << (t.frames ? t.triangles / t.frames : 0) << "; first frame presented "
            << std::lround(firstFrameAfter_ * 1000.0) << " ms after the start" << std::endl;
}

}  // namespace platform
