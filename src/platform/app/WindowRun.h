#pragma once
// The game in a window: an SDL window (resizable, high-DPI, F11 or Alt+Enter for fullscreen; the first
// one fits the usable desktop) whose renderer is the engine's drawing target, presented with vsync.
// Frame deltas come from the real clock, at most 1/3 s. Mouse and touch both become pointers: the mouse
// (left button) is pointer 0, each finger gets the lowest free id from 1 on, so several can be down at
// once; SDL's emulation between touch and mouse is off, so a finger never counts twice. Losing focus
// releases every pointer (its up lands off the screen, so that it clicks nothing) and tells the game, as
// minimising does too; minimising or going to the background pauses it, coming back unpauses it.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/app/Engine.h"
#include "platform/app/script/ScriptContext.h"

namespace platform {

struct WindowOptions {
  std::string title;  // kept whatever the scene
  int width = 1280;  // the first window's size, made smaller to fit the usable desktop
  int height = 720;
  int minimumWidth = 320;
  int minimumHeight = 180;
  int frames = -1;  // quit after this many frames (and print what was drawn); < 0 runs until the player quits
  std::filesystem::path icon;        // an image SDL_image reads (SVG or PNG); empty: none
  std::filesystem::path screenshot;  // a PNG of the last frame, written at the end; empty: none
  // When the game asks to watch a replay (App::WatchReplay): `watchReplay` plays it to the watcher, the
  // game's engine gone meanwhile, and `relaunch` makes the engine the game comes back with. Without
  // both the request is let go.
  std::function<void(const std::filesystem::path& replay, FrameWatcher& watcher)> watchReplay;
  std::function<std::unique_ptr<Engine>()> relaunch;
};

// True when a display is there to open a window on.
bool DisplayAvailable();

// Makes the game's engine with its first scene loaded; null when it cannot (it logs why).
using EngineStart = std::function<std::unique_ptr<Engine>()>;

// Runs the game in a window. `start` runs on a second thread while SDL makes the window and its
// renderer (in a browser first, on the page's one thread). Returns the process exit code: 1 when no
// window could be shown (the display named), the engine did not start, or the screenshot was not
// written. In a browser the page's frame loop takes over and this returns at once; the engine lives on
// with it.
int RunInWindow(const EngineStart& start, const WindowOptions& options);

// A window that shows a replay's frames: unseen and as fast as they run until its run starts, then at
// the pace they were played, held a moment at the end. Any key, click or touch, or closing the window,
// ends the replay. Null, with the reason logged, when no window opens.
std::unique_ptr<FrameWatcher> OpenReplayWindow(const WindowOptions& options);

}  // namespace platform
