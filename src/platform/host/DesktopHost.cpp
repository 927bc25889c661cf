/*
 * Hands out handles from a rising counter and takes a call only through one still open, so a class
 * leads to an object and the object to a recorded, traced call.
 */
#include "platform/host/DesktopHost.h"

#include "platform/base/Trace.h"

namespace platform {

namespace {
constexpr std::string_view kKnownMethod = "SendAnalyticEvent";
}  // namespace

int DesktopHost::Open() {
  open_.insert(nextHandle_);
  return nextHandle_++;
}

void DesktopHost::RequireOpen(int handle) const {
  if (!open_.contains(handle)) throw HostError("host handle " + std::to_string(handle) + " is not open");
}

// The desktop plays every class and field the bridge asks for.
int DesktopHost::OpenClass(std::string_view) { return Open(); }

int DesktopHost::ReadStaticObject(int classHandle, std::string_view) {
  RequireOpen(classHandle);
  return Open();
}

void DesktopHost::CallStaticMethod(int objectHandle, std::string_view method,
                                   std::optional<std::string_view> argument) {
  // Checked before the name, so a released handle is what gets reported even when the method is
  // unknown too.
  RequireOpen(objectHandle);
  if (method != kKnownMethod) throw HostError("the host has no method \"" + std::string(method) + "\"");
  calls_.push_back({std::string(method), argument ? std::optional<std::string>(*argument) : std::nullopt});
  Trace::Write(
      [&] { return "host " + std::string(method) + (argument ? "(\"" + std::string(*argument) + "\")" : "()"); });
}

// Releasing a handle that is not open does nothing.
void DesktopHost::Release(int handle) { open_.erase(handle); }

}  // namespace platform
