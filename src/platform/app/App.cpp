#include "platform/app/App.h"

#include <SDL.h>

#include <cctype>
#include <string>

#include "platform/base/Log.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

// A new tab showing a copy of a packed file's bytes as a page.
EM_JS(void, OpenPackedPage, (const char* file), {
  window.open(URL.createObjectURL(new Blob([FS.readFile(UTF8ToString(file))], {type : 'text/html'})));
});
#endif

namespace platform {

namespace {

// file:///path, with every byte but letters, digits, "-._~" and "/" percent-encoded.
std::string FileAddress(const std::filesystem::path& file) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string address = "file://";
  for (const char c : file.generic_string()) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || std::string_view("-._~/").find(c) != std::string_view::npos) {
      address += c;
    } else {
      address += '%';
      address += kHex[byte >> 4];
      address += kHex[byte & 15];
    }
  }
  return address;
}

}  // namespace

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
  return Open(std::string(address));
}

bool App::OpenFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(file, error);
  if (error || !std::filesystem::is_regular_file(absolute, error)) {
    Log::Error("cannot open " + file.string() + ": there is no such file");
    return false;
  }
#if defined(__EMSCRIPTEN__)
  // The browser cannot reach the page's packed files: the tab gets a copy of the file's bytes.
  if (Current().opensAddresses_) {
    OpenPackedPage(absolute.c_str());
  }
  Current().lastOpened_ = FileAddress(absolute);
  return true;
#else
  return Open(FileAddress(absolute));
#endif
}

bool App::Open(std::string address) {
  App& app = Current();
  app.lastOpened_ = std::move(address);
  if (!app.opensAddresses_) return true;
  if (SDL_OpenURL(app.lastOpened_.c_str()) != 0) {
    Log::Error("could not open " + app.lastOpened_ + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
