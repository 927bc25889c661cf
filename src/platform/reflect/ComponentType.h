#pragma once
// ComponentType: a bound component type, with its fields, operations (overloads allowed) and routines
// by name, and a factory.

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/reflect/MessageName.h"
#include "platform/reflect/Types.h"

namespace platform {

class Component;
class Routine;

struct Operation {
  std::string name;
  std::vector<const TypeDesc*> parameters;
  const TypeDesc* result = nullptr;  // null: returns nothing
  // The arguments have been matched against the parameters.
  Value (*invoke)(Component&, std::span<const Value>) = nullptr;
  // A named message's delivery, for an operation of one parameter or none (null otherwise): the
  // argument (none when empty) has been matched, and the result is dropped. A string or record
  // argument reaches a parameter taken by reference or view as the sender's own, uncopied.
  void (*receive)(Component&, const Value&) = nullptr;

  // 0 when the arguments do not fit; higher for a closer fit.
  int Match(std::span<const Value> arguments) const;
  std::string Signature() const;  // "ShowMenu(string, float)"
};

class ComponentType : public FieldsType {
 public:
  using Factory = std::unique_ptr<Component> (*)();
  using DataOf = void* (*)(Component&);
  using Caster = Component* (*)(Component&);
  using Rebuilder = void (*)(Component&);
  using RoutineFactory = std::function<Routine(Component&)>;

  ComponentType(std::string name, std::type_index cppType, Factory factory, DataOf dataOf, Caster cast,
                Rebuilder rebuild);

  std::type_index CppType() const { return cppType_; }
  std::unique_ptr<Component> Create() const;
  // Ends a component of exactly this type and builds a new one in its storage, as Create() would make
  // it: a pooled copy starts again from its constructors, private state included, and references to
  // the old component test false. Its object and type are set again by the caller.
  void Rebuild(Component& component) const { rebuild_(component); }
  // The component as its exact type, as field addresses expect.
  void* Data(Component& component) const { return dataOf_(component); }
  // The component when it is of this type or of one derived from it; null otherwise. References to a
  // component type find their targets through it, so they need no definition of the C++ type.
  Component* Cast(Component& component) const { return cast_(component); }

  void AddOperation(Operation operation);
  void AddRoutine(std::string name, RoutineFactory factory);

  // Whether the type has an OnPhysicsTick or OnFrame of its own; the passes call only those that do.
  bool TicksPhysics() const { return ticksPhysics_; }
  bool TicksFrames() const { return ticksFrames_; }
  // Whether a pooled copy's component of this type resets itself (Component::ResetForReuse) rather
  // than being rebuilt.
  bool ResetsItself() const { return resetsItself_; }
  void SetResetsItself(bool resets) { resetsItself_ = resets; }
  void SetTicks(bool physics, bool frames) {
    ticksPhysics_ = physics;
    ticksFrames_ = frames;
  }

  // The overload of that name that fits the arguments best; null when none fits.
  const Operation* FindOperation(std::string_view name, std::span<const Value> arguments) const;
  // The same for a named message's one argument (none when empty). The choice is remembered per
  // message name and argument kind where the argument's value cannot change it (no overload of that
  // name takes an enum or a reference), so a message sent again finds its operation at once.
  // Inline, as every named message asks it of every component of its receiver.
  const Operation* FindMessageOperation(MessageName name, const Value& argument) const {
    const Value::Kind kind = argument.GetKind();
    const TypeDesc* argumentType = ArgumentType(argument);
    for (const RememberedMessage& remembered : messages_)
      if (remembered.name == name && remembered.kind == kind && remembered.argumentType == argumentType)
        return remembered.operation;
    return FindAndRememberMessageOperation(name, argument);
  }
  const std::vector<Operation>* Overloads(std::string_view name) const;
  const RoutineFactory* FindRoutine(std::string_view name) const;

  // A component is not a value of its own; references to it are.
  Value Get(const void*) const override { return {}; }
  int Match(const Value&) const override { return 0; }
  bool Set(void*, const Value&) const override { return false; }

 private:
  std::type_index cppType_;
  Factory factory_;
  Rebuilder rebuild_;
  DataOf dataOf_;
  Caster cast_;
  bool ticksPhysics_ = true;
  bool ticksFrames_ = true;
  bool resetsItself_ = false;
  std::map<std::string, std::vector<Operation>, std::less<>> operations_;
  std::map<std::string, RoutineFactory, std::less<>> routines_;

  struct RememberedMessage {
    MessageName name;
    Value::Kind kind;
    const TypeDesc* argumentType;  // of a record, list or enum value; null for the other kinds
    const Operation* operation;    // null when no overload takes it
  };
  // Of a record, list or enum value; null for the other kinds.
  static const TypeDesc* ArgumentType(const Value& argument) {
    if (const auto* reflected = argument.TryGet<Reflected>()) return reflected->type;
    if (const auto* enumValue = argument.TryGet<EnumValue>()) return enumValue->type;
    return nullptr;
  }
  const Operation* FindAndRememberMessageOperation(MessageName name, const Value& argument) const;
  bool ChoiceFollowsKind(const std::vector<Operation>& overloads) const;
  static constexpr std::size_t kMessagesRoom = 16;
  mutable std::vector<RememberedMessage> messages_;
};

}  // namespace platform
