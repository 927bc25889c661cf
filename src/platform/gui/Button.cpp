#include "platform/gui/Button.h"

#include <span>
#include <string>

#include "platform/base/Log.h"
#include "platform/object/Guarded.h"
#include "platform/reflect/ComponentType.h"
#include "platform/reflect/Registry.h"

namespace platform {

void Button::Click() {
  // A copy: an action may rewire this very button.
  const std::vector<ButtonAction> actions = onClick;
  for (size_t i = 0; i < actions.size(); ++i) Run(actions[i], i);
}

void Button::Run(const ButtonAction& action, size_t index) {
  SceneObject* target = action.target.Get();
  if (!target) return Fail(action, index, "the target is missing");
  const size_t dot = action.operation.find('.');
  if (dot == std::string::npos) return Fail(action, index, "the operation is not written as Type.Operation");
  const std::string_view typeName = std::string_view(action.operation).substr(0, dot);
  const std::string_view operationName = std::string_view(action.operation).substr(dot + 1);

  const ComponentType* type = Registry::Instance().FindComponent(typeName);
  if (!type) return Fail(action, index, "no component type is named " + std::string(typeName));
  Component* receiver = target->GetComponent(*type);
  if (!receiver) return Fail(action, index, target->Path() + " has no " + type->Name());
  const std::span<const Value> arguments(&action.argument, action.argument.IsNone() ? 0 : 1);
  const Operation* operation = type->FindOperation(operationName, arguments);
  if (!operation) {
    const std::string taking = action.argument.IsNone() ? "no argument" : action.argument.ToString();
    return Fail(action, index,
                type->Name() + " has no operation " + std::string(operationName) + " taking " + taking);
  }
  RunGuarded([&] { operation->invoke(*receiver, arguments); },
             [&] {
               return type->Name() + "." + operation->Signature() + " on " + target->Path() + ", onClick[" +
                      std::to_string(index) + "] of button " + GetObject().Path();
             });
}

void Button::Fail(const ButtonAction& action, size_t index, std::string_view reason) const {
  Log::Error("button " + GetObject().Path() + ": onClick[" + std::to_string(index) + "] " + action.operation +
             ": " + std::string(reason));
}

}  // namespace platform
