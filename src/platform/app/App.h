#pragma once
// App: what the game asks of the application itself: quitting, opening an address in the browser, and
// whether the player asked for the debug overlay (--debug).

#include <string>
#include <string_view>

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

  static bool DebugMode() { return Current().debugMode_; }

  bool QuitRequested() const { return quitRequested_; }
  void SetDebugMode(bool debug) { debugMode_ = debug; }
  // Headless runs record the addresses instead of opening them.
  void SetOpensAddresses(bool opens) { opensAddresses_ = opens; }
  const std::string& LastOpenedAddress() const { return lastOpened_; }

 private:
  bool quitRequested_ = false;
  bool opensAddresses_ = true;
  bool debugMode_ = false;
  std::string lastOpened_;
};

}  // namespace platform
