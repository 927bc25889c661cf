#pragma once
// DesktopHost: the host of the desktop game. Its activity knows one method, "SendAnalyticEvent": the
// calls are kept (for scripts and tests) and traced; any other method is an error that names it.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/host/HostApi.h"

namespace platform {

class DesktopHost : public HostApi {
 public:
  struct Call {
    std::string method;
    std::optional<std::string> argument;
  };

  int OpenClass(std::string_view className) override;
  int ReadStaticObject(int classHandle, std::string_view field) override;
  void CallStaticMethod(int objectHandle, std::string_view method, std::optional<std::string_view> argument) override;
  void Release(int handle) override;

  const std::vector<Call>& Calls() const { return calls_; }
  size_t OpenHandles() const { return open_.size(); }

 private:
  int Open();
  void RequireOpen(int handle) const;

  std::vector<Call> calls_;
  std::set<int> open_;
  int nextHandle_ = 1;
};

}  // namespace platform
