#pragma once
// App: what the game asks of the application itself: quitting, opening an address in the browser,
// watching a replay, and whether the player asked for the debug overlay (--debug).

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/Current.h"

namespace platform {

class App : public CurrentService<App> {
 public:
  // The app quits after the current frame, where an app can quit at all (see CanQuit).
  static void Quit();
  // False in a web page, which only the player closes.
  static bool CanQuit();
  // Opens a web address in the system's browser (not through a shell). Only http and https addresses.
  static bool OpenAddress(std::string_view address);
  // Opens a page shipped with the game (a file of its data) in the system's browser; a web page opens
  // it from its packed files in a new tab.
  static bool OpenFile(const std::filesystem::path& file);

  // The window leaves the game after this frame to show the replay in `file`, then starts the game
  // again in its main menu. False where no window can (a web page; headless, the request only waits).
  static void WatchReplay(std::filesystem::path file);
  static bool CanWatchReplays();
  // The replay asked for, once; empty when none was.
  std::filesystem::path TakeReplayRequest() { return std::exchange(replayRequested_, {}); }

  static bool DebugMode() { return Current().debugMode_; }

  // Nothing the player could watch moves in this frame (a paused game behind its menu): a window may
  // draw the next frames slowly, waking at once for the player's input. Asked anew each frame.
  static void MayRest() { Current().mayRest_ = true; }
  bool Resting() const { return mayRest_; }
  void BeginFrame() { mayRest_ = false; }

  bool QuitRequested() const { return quitRequested_; }
  void SetDebugMode(bool debug) { debugMode_ = debug; }
  // Headless runs record the addresses (a file as its file:// address) instead of opening them.
  void SetOpensAddresses(bool opens) { opensAddresses_ = opens; }
  const std::string& LastOpenedAddress() const { return lastOpened_; }

 private:
  static bool Open(std::string address);

  bool quitRequested_ = false;
  bool opensAddresses_ = true;
  bool debugMode_ = false;
  bool mayRest_ = false;
  std::string lastOpened_;
  std::filesystem::path replayRequested_;
};

}  // namespace platform
