/*
 * Runs a game in a window from start to exit code: Open, then Step until it returns false, then
 * Finish; a failed Open or Finish gives 1.
 */
#include "platform/window/WindowRun.h"

#include <cstdlib>
#include <string_view>

#include "platform/window/WindowLoop.h"

namespace platform {

bool DisplayAvailable() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && std::string_view(driver) == "dummy") return false;
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

int RunInWindow(const EngineStart& start, const WindowOptions& options) {
  WindowLoop loop(start, options);
  if (!loop.Open()) return 1;
  while (loop.Step()) {
  }
  return loop.Finish() ? 0 : 1;
}

}  // namespace platform
