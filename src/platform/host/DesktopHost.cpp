/*
 * Answers the bridge's calls on the desktop with numbered handles, a record of the calls made and
 * optional attached devices. A class handle leads to an object handle, on which static methods are
 * queried and called; each of these steps throws HostError if its handle is not open.
 */
#include "platform/host/DesktopHost.h"

#include "platform/base/Trace.h"

namespace platform {

namespace {
constexpr std::string_view kKnownMethod = "SendAnalyticEvent";
constexpr std::string_view kDeviceMethods[] = {"Vibrate", "Rumble"};
}  // namespace

// The counter only goes up, so a released handle stays closed instead of coming to mean a later
// object.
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

bool DesktopHost::IsDeviceMethod(std::string_view method) const {
  for (std::string_view device : kDeviceMethods)
    if (method == device) return true;
  return false;
}

// An attached device decides for itself through present(). Until the first Attach, both device
// methods count as there; after attaching only "Vibrate", "Rumble" is reported missing.
bool DesktopHost::HasStaticMethod(int objectHandle, std::string_view method) {
  RequireOpen(objectHandle);
  if (method == kKnownMethod) return true;
  if (const auto device = devices_.find(method); device != devices_.end()) return device->second.present();
  return IsDeviceMethod(method) && !devicesAttached_;
}

void DesktopHost::CallStaticMethod(int objectHandle, std::string_view method,
                                   std::optional<std::string_view> argument) {
  if (!HasStaticMethod(objectHandle, method))
    throw HostError("the host has no method \"" + std::string(method) + "\"");
  // Recorded before the device acts, so the call is listed even if perform throws.
  calls_.push_back({std::string(method), argument ? std::optional<std::string>(*argument) : std::nullopt});
  Trace::Write(
      [&] { return "host " + std::string(method) + (argument ? "(\"" + std::string(*argument) + "\")" : "()"); });
  if (const auto device = devices_.find(method); device != devices_.end()) device->second.perform(argument);
}

void DesktopHost::Attach(std::string method, Device device) {
  devicesAttached_ = true;
  devices_.insert_or_assign(std::move(method), std::move(device));
}

// `devicesAttached_` stays set, so a detached method is then missing.
void DesktopHost::Detach(std::string_view method) {
  if (const auto device = devices_.find(method); device != devices_.end()) devices_.erase(device);
}

void DesktopHost::Release(int handle) { open_.erase(handle); }

}  // namespace platform
