#pragma once

#include "platform/app/Engine.h"

namespace platform {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  int frames = -1;  // quit after this many frames; < 0 runs until the player quits
};

// True when a display is there to open a window on.
bool DisplayAvailable();

// Runs the engine in a window: SDL events become the engine's input and focus notifications, frame
// deltas come from the real clock. Returns the process exit code.
int RunInWindow(Engine& engine, const WindowOptions& options);

}  // namespace platform
