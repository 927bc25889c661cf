#pragma once
// The game in a window: the window, its events and its frames (WindowLoop), from start to quit.

#include "platform/window/WindowOptions.h"

namespace platform {

// True when a display is there to open a window on.
bool DisplayAvailable();

// Runs the game in a window. `start` runs on a second thread while SDL makes the window and its
// renderer (in a browser first, on the page's one thread). Returns the process exit code: 1 when no
// window could be shown (the display named), the engine did not start, or the screenshot was not
// written. In a browser the page's frame loop takes over and this returns at once; the engine lives on
// with it.
int RunInWindow(const EngineStart& start, const WindowOptions& options);

}  // namespace platform
