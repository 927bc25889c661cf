#pragma once
// App: what the game asks of the application itself: quitting and opening an address in the browser.

#include <string>
#include <string_view>

#include "platform/base/Current.h"

namespace platform {

class App : public CurrentService<App> {
 public:
  // The app quits after the current frame.
  static void Quit() { Current().quitRequested_ = true; }
  // Opens a web address in the system's browser (not through a shell). Only http and https addresses.
  static bool OpenAddress(std::string_view address);

  bool QuitRequested() const { return quitRequested_; }
  // Headless runs record the addresses instead of opening them.
  void SetOpensAddresses(bool opens) { opensAddresses_ = opens; }
  const std::string& LastOpenedAddress() const { return lastOpened_; }

 private:
  bool quitRequested_ = false;
  bool opensAddresses_ = true;
  std::string lastOpened_;
};

}  // namespace platform
