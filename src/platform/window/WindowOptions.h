#pragma once
// What a window run is asked for: its title and first size, how many frames, its icon and screenshot,
// and how a replay the game asks for is watched in it.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/app/Engine.h"
#include "platform/script/ScriptContext.h"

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

// Makes the game's engine with its first scene loaded; null when it cannot (it logs why).
using EngineStart = std::function<std::unique_ptr<Engine>()>;

}  // namespace platform
