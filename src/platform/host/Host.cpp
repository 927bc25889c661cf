/*
 * Both calls work through the current Host's api in the same way: open the activity class, read
 * the running activity from it, then use that object by method name.
 */
#include "platform/host/Host.h"

#include "platform/host/HostHandle.h"

namespace platform {

void Host::CallStatic(std::string_view method, std::optional<std::string_view> argument) {
  HostApi& api = Current().api_;
  const HostHandle activityClass(api, api.OpenClass(kActivityClass));
  // Declared after the class handle, so it is released before it, also when the call throws.
  const HostHandle activity(api, api.ReadStaticObject(activityClass.Get(), kRunningActivityField));
  api.CallStaticMethod(activity.Get(), method, argument);
}

bool Host::Offers(std::string_view method) {
  HostApi& api = Current().api_;
  const HostHandle activityClass(api, api.OpenClass(kActivityClass));
  const HostHandle activity(api, api.ReadStaticObject(activityClass.Get(), kRunningActivityField));
  return api.HasStaticMethod(activity.Get(), method);
}

}  // namespace platform
