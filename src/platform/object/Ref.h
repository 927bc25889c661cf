#pragma once
// Ref<T>: a weak handle to a scene object or component. It tests false once the target is destroyed;
// using it then throws MissingReference.

#include <string>
#include <typeinfo>

#include "platform/object/MissingReference.h"
#include "platform/object/Tracked.h"

namespace platform {

[[noreturn]] void ThrowMissingReference(const std::type_info& type);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle_(target ? static_cast<const Tracked*>(target)->GetHandle() : Handle{}) {}

  // Null when empty or destroyed.
  T* Get() const { return static_cast<T*>(Tracked::Resolve(handle_)); }
  explicit operator bool() const { return Get() != nullptr; }

  T& operator*() const { return Checked(); }
  T* operator->() const { return &Checked(); }

  Handle GetHandle() const { return handle_; }
  // A reference from the handle of a T, for code that holds only the handle (reflection).
  static Ref FromHandle(Handle handle) {
    Ref ref;
    ref.handle_ = handle;
    return ref;
  }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T& Checked() const {
    T* target = Get();
    if (!target) ThrowMissingReference(typeid(T));
    return *target;
  }

  Handle handle_;
};

}  // namespace platform
