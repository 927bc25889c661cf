#pragma once
// DesktopHost: the host of the desktop game. Its activity knows "SendAnalyticEvent" and the methods of
// the devices a player may hold: "Vibrate" (a phone's vibration, ARGUMENT the milliseconds) and "Rumble"
// (a gamepad's, ARGUMENT "strength milliseconds"). A device method is offered while a device attached to
// it is there (the window attaches the gamepads, the page the browser's vibration); with no device
// attached, as headless, the host stands in for every device, so that what a player would feel is kept.
// Whatever runs the game may attach a method of its own too ("ShowTurnLine", the page's line about
// turning the phone, ARGUMENT its text); the host stands in for none of those.
// Every call is kept (for scripts and tests) and traced; any other method is an error that names it.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/HostApi.h"

namespace platform {

class DesktopHost : public HostApi {
 public:
  struct Call {
    std::string method;
    std::optional<std::string> argument;
  };
  struct Device {
    std::function<bool()> present;  // whether the device is there now
    std::function<void(std::optional<std::string_view>)> perform;
  };

  int OpenClass(std::string_view className) override;
  int ReadStaticObject(int classHandle, std::string_view field) override;
  bool HasStaticMethod(int objectHandle, std::string_view method) override;
  void CallStaticMethod(int objectHandle, std::string_view method, std::optional<std::string_view> argument) override;
  void Release(int handle) override;

  // From now on `method` is this device's ("Vibrate" or "Rumble") or the page's; once any is attached the
  // host stands in for no device.
  void Attach(std::string method, Device device);
  void Detach(std::string_view method);

  const std::vector<Call>& Calls() const { return calls_; }
  size_t OpenHandles() const { return open_.size(); }

 private:
  int Open();
  void RequireOpen(int handle) const;
  bool IsDeviceMethod(std::string_view method) const;

  std::vector<Call> calls_;
  std::set<int> open_;
  int nextHandle_ = 1;
  std::map<std::string, Device, std::less<>> devices_;
  bool devicesAttached_ = false;  // ever: a window's host never stands in, even with no pad plugged in
};

}  // namespace platform
