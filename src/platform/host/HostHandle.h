#pragma once
// HostHandle: a handle of the host's native interface, released when it goes out of scope, on every
// path out of a call.

#include "platform/host/HostApi.h"

namespace platform {

class HostHandle {
 public:
  HostHandle(HostApi& api, int handle) : api_(api), handle_(handle) {}
  ~HostHandle() { api_.Release(handle_); }
  HostHandle(const HostHandle&) = delete;
  HostHandle& operator=(const HostHandle&) = delete;

  int Get() const { return handle_; }

 private:
  HostApi& api_;
  int handle_;
};

}  // namespace platform
