#pragma once
// HostApi: the host system's native interface as the bridge uses it: classes and objects reached by
// handle, and static methods called by name with none or one text argument. The desktop implements
// it (DesktopHost); a phone build implements it over the phone's native interface.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A host call that failed; the message names what was missing.
class HostError : public std::runtime_error {
 public:
  explicit HostError(const std::string& what) : std::runtime_error(what) {}
};

class HostApi {
 public:
  virtual ~HostApi() = default;
  // Each returns a handle that must be released; HostError when there is no such class or field.
  virtual int OpenClass(std::string_view className) = 0;
  virtual int ReadStaticObject(int classHandle, std::string_view field) = 0;
  // Whether the object has that static method (a device the host may lack, such as a vibrator).
  virtual bool HasStaticMethod(int objectHandle, std::string_view method) = 0;
  // HostError, naming the method, when the call fails.
  virtual void CallStaticMethod(int objectHandle, std::string_view method,
                                std::optional<std::string_view> argument) = 0;
  virtual void Release(int handle) = 0;
};

}  // namespace platform
