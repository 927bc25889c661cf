/*
 * Records requests to quit or to watch a replay for the main loop to pick up, and opens web
 * addresses at once. Where the platform cannot honour a request, it is dropped silently.
 */
#include "platform/app/App.h"

#include <SDL.h>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include "platform/base/Log.h"

namespace platform {

void App::Quit() {
  if (CanQuit()) Current().quitRequested_ = true;
}

bool App::CanQuit() {
#if defined(__EMSCRIPTEN__)
  return EM_ASM_INT(return typeof document == 'undefined') != 0;  // under node the game quits as natively
#else
  return true;
#endif
}

void App::WatchReplay(std::filesystem::path file) {
  if (CanWatchReplays()) Current().replayRequested_ = std::move(file);
}

bool App::CanWatchReplays() {
#if defined(__EMSCRIPTEN__)
  return false;  // the page's frame loop cannot stop for a replay
#else
  return true;
#endif
}

bool App::OpenAddress(std::string_view address) {
  const bool web = address.starts_with("https://") || address.starts_with("http://");
  if (!web) {
    Log::Error("refused to open \"" + std::string(address) + "\": only http and https addresses are opened");
    return false;
  }
  App& app = Current();
  // Stored before the headless return, so that runs which open nothing still show what was asked.
  // The copy also gives SDL the null-terminated text that a string_view does not promise.
  app.lastOpened_ = address;
  if (!app.opensAddresses_) return true;
  if (SDL_OpenURL(app.lastOpened_.c_str()) != 0) {
    Log::Error("could not open " + app.lastOpened_ + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
