/*
 * Looks up an operation by its written name and an argument, so that it can be called later. Find
 * narrows from type to component to overload and stops at the first step that fails, returning the
 * reason in `error`; Invoke in the header uses Call and Describe on the result.
 */
#include "platform/object/OperationCall.h"

#include <span>
#include <utility>

#include "platform/object/SceneObject.h"
#include "platform/reflect/ComponentType.h"
#include "platform/reflect/Registry.h"

namespace platform {

namespace {

// None becomes an empty list, which asks for an overload without arguments. The span only views
// `argument`, so it must not outlive it.
std::span<const Value> ArgumentsOf(const Value& argument) {
  return {&argument, argument.IsNone() ? 0u : 1u};
}

OperationCall Failure(std::string reason) { return {{}, nullptr, std::move(reason)}; }

}  // namespace

OperationCall OperationCall::Find(SceneObject& target, std::string_view typeDotOperation, const Value& argument) {
  // Splits at the first dot: "Door.Open" has it at 4, giving "Door" and "Open". Any further dot
  // stays in the operation's name.
  const size_t dot = typeDotOperation.find('.');
  if (dot == std::string_view::npos) return Failure("the operation is not written as Type.Operation");
  const std::string_view typeName = typeDotOperation.substr(0, dot);
  const std::string_view operationName = typeDotOperation.substr(dot + 1);

  const ComponentType* type = Registry::Instance().FindComponent(typeName);
  if (!type) return Failure("no component type is named " + std::string(typeName));
  Component* receiver = target.GetComponent(*type);
  if (!receiver) return Failure(target.Path() + " has no " + type->Name());
  const Operation* operation = type->FindOperation(operationName, ArgumentsOf(argument));
  if (!operation) {
    const std::string taking = argument.IsNone() ? "no argument" : argument.ToString();
    return Failure(type->Name() + " has no operation " + std::string(operationName) + " taking " + taking);
  }
  return {receiver, operation, {}};
}

void OperationCall::Call(Component& component, const Value& argument) const { operation->receive(component, argument); }

std::string OperationCall::Describe(const Component& component) const {
  return component.Type().Name() + "." + operation->Signature() + " on " + component.GetObject().Path();
}

}  // namespace platform
