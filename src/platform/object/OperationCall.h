#pragma once
// OperationCall: "Type.Operation" on a scene object, found once and called later. Buttons and clip
// events name what they call this way.

#include <string>
#include <string_view>

#include "platform/object/Component.h"
#include "platform/object/Guarded.h"
#include "platform/object/Ref.h"
#include "platform/reflect/Value.h"

namespace platform {

class SceneObject;
struct Operation;

struct OperationCall {
  Ref<Component> receiver;
  const Operation* operation = nullptr;
  std::string error;  // why nothing was found: empty when `operation` is set

  // The component of that type on `target` and its overload that takes `argument` (none, or one value).
  static OperationCall Find(SceneObject& target, std::string_view typeDotOperation, const Value& argument);

  // Guarded, as every call into game code; `caller()` names the caller, built only for a logged
  // exception. Nothing when the receiver is gone.
  template <class Caller>
  void Invoke(const Value& argument, Caller&& caller) const {
    Component* component = receiver.Get();
    if (!component || !operation) return;
    RunGuarded([&] { Call(*component, argument); }, [&] { return Describe(*component) + ", " + caller(); });
  }

 private:
  void Call(Component& component, const Value& argument) const;
  std::string Describe(const Component& component) const;  // "Type.Operation(int) on /Path"
};

}  // namespace platform
