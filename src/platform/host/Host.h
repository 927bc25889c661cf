#pragma once
// Host: the bridge to the host system that runs the game. It calls a static method of the running
// activity by name, with none or one text argument, and waits for it to return.

#include <optional>
#include <string_view>

#include "platform/base/Current.h"
#include "platform/host/HostApi.h"

namespace platform {

class Host : public CurrentService<Host> {
 public:
  // Where the running activity is published: a static field of the game's activity class.
  static constexpr std::string_view kActivityClass = "emberline/GameActivity";
  static constexpr std::string_view kRunningActivityField = "runningActivity";

  explicit Host(HostApi& api) : api_(api) {}

  // HostError when the call fails, after every handle it opened is released.
  static void CallStatic(std::string_view method, std::optional<std::string_view> argument);
  // Whether the running activity has the method; HostError as CallStatic.
  static bool Offers(std::string_view method);

 private:
  HostApi& api_;
};

}  // namespace platform
