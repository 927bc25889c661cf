#pragma once
// Binding C++ types to the registry, once per process:
//
//   BindEnum<PlayerState>("PlayerState", {{"Still", PlayerState::Still}, {"Running", PlayerState::Running}});
//   BindRecord<CollisionMessage>("CollisionMessage").Field("tag", &CollisionMessage::tag);
//   BindComponent<GameController>("GameController")
//       .Field("jumpForce", &GameController::jumpForce)
//       .Operation<&GameController::PlayerStart>("PlayerStart")
//       .Routine("Endgame", &GameController::Endgame);
//
// Overloads are bound one by one, each with its own member pointer type:
//   .Operation<static_cast<void (SoundManager::*)(std::string)>(&SoundManager::PlaySound)>("PlaySound")

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "platform/object/Component.h"
#include "platform/reflect/ComponentRefs.h"
#include "platform/reflect/ComponentType.h"
#include "platform/reflect/Registry.h"
#include "platform/time/Routine.h"

namespace platform {

// How an argument is held between matching and the call: string views are held as strings.
template <class A>
using StoredArgument =
    std::conditional_t<std::is_same_v<std::decay_t<A>, std::string_view>, std::string, std::decay_t<A>>;

// An argument on its way from a Value to a parameter: the Value's own content when it holds the
// parameter's very type (a plain value, or a record or list of that type), so that nothing is copied
// for a parameter taken by reference; converted into a value of its own otherwise (a number to a
// float, a word to an enum, an object to one of its components).
template <class Stored>
class PassedArgument {
 public:
  explicit PassedArgument(const Value& value) : held_(Held(value)) {
    if (held_) return;
    TypeOf<Stored>().Set(&converted_.emplace(), value);
    held_ = &*converted_;
  }
  PassedArgument(const PassedArgument&) = delete;
  PassedArgument& operator=(const PassedArgument&) = delete;

  const Stored& Get() const { return *held_; }

  // The Value's own content when it holds the parameter's very type; null when it must be converted.
  static const Stored* Held(const Value& value) {
    if constexpr (std::is_same_v<Stored, Value>) {
      return &value;
    } else if constexpr (IsVariantAlternative<Stored>) {
      return value.TryGet<Stored>();
    } else if constexpr (std::is_class_v<Stored> && !IsRef<Stored>::value) {
      const auto* view = value.TryGet<Reflected>();
      return view && view->type == &TypeOf<Stored>() ? static_cast<const Stored*>(view->data) : nullptr;
    } else {
      return nullptr;
    }
  }

 private:
  // The plain kinds a Value holds as themselves; references and enums always go through their types.
  template <class T>
  static constexpr bool IsVariantAlternative =
      std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
      std::is_same_v<T, std::string> || std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
      std::is_same_v<T, Color>;

  const Stored* held_;
  std::optional<Stored> converted_;
};

template <class Method>
struct MethodTraits;
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...)> {
  using Result = R;
  using Arguments = std::tuple<StoredArgument<A>...>;
};
template <class R, class C, class... A>
struct MethodTraits<R (C::*)(A...) const> : MethodTraits<R (C::*)(A...)> {};

// What a field's value must be when read from data, and what the error says otherwise:
//   .Field("segmentSize", &GroundController::segmentSize, AboveZero())
template <class V>
struct FieldRule {
  bool (*holds)(const V& value);
  const char* refusal;  // "must be above 0"
};

inline FieldRule<float> AboveZero() { return {[](const float& value) { return value > 0.0f; }, "must be above 0"}; }

// Fields, shared by records and components. `Owner` is the exact type the field addresses point into.
template <class Owner, class Self>
class FieldBinder {
 public:
  explicit FieldBinder(FieldsType& type) : fieldsType_(type) {}

  template <class Member>
  Self& Field(std::string name, Member member) {
    return Add(std::move(name), member, {});
  }

  template <class Member, class V>
  Self& Field(std::string name, Member member, FieldRule<V> rule) {
    static_assert(std::is_same_v<FieldTypeOf<Member>, V>, "the rule is for another type than the field's");
    return Add(std::move(name), member, [rule](const void* field) -> std::string {
      return rule.holds(*static_cast<const V*>(field)) ? std::string() : std::string(rule.refusal);
    });
  }

 private:
  template <class Member>
  using FieldTypeOf = std::remove_reference_t<decltype(std::declval<Owner&>().*std::declval<Member>())>;

  template <class Member>
  Self& Add(std::string name, Member member, std::function<std::string(const void*)> check) {
    fieldsType_.AddField({std::move(name), &TypeOf<FieldTypeOf<Member>>(),
                          [member](void* owner) -> void* { return &(static_cast<Owner*>(owner)->*member); },
                          std::move(check)});
    return static_cast<Self&>(*this);
  }

  FieldsType& fieldsType_;
};

template <class R>
class RecordBinder : public FieldBinder<R, RecordBinder<R>> {
 public:
  explicit RecordBinder(FieldsType& type) : FieldBinder<R, RecordBinder<R>>(type), type_(type) {}

  // Members that scripts reach by name after the fields, each value finding its own (null: none).
  template <class E>
  RecordBinder& Entries(E* (*find)(R& owner, std::string_view name)) {
    type_.SetEntries(TypeOf<E>(), [find](void* owner, std::string_view name) -> void* {
      return find(*static_cast<R*>(owner), name);
    });
    return *this;
  }

 private:
  FieldsType& type_;
};

template <class T>
class ComponentBinder : public FieldBinder<T, ComponentBinder<T>> {
 public:
  explicit ComponentBinder(ComponentType& type) : FieldBinder<T, ComponentBinder<T>>(type), type_(type) {}

  // The method is a template argument, so that the functions the operation keeps call it directly,
  // not through a member pointer kept beside them.
  template <auto Method>
  ComponentBinder& Operation(std::string name) {
    using Traits = MethodTraits<decltype(Method)>;
    using Arguments = typename Traits::Arguments;
    platform::Operation operation;
    operation.name = std::move(name);
    AddParameters<Arguments>(operation, IndicesOf<Method>());
    if constexpr (!std::is_void_v<typename Traits::Result>) {
      operation.result = &TypeOf<std::decay_t<typename Traits::Result>>();
      if (operation.result->Kind() == TypeKind::Record || operation.result->Kind() == TypeKind::List)
        throw std::logic_error("operations return plain values, not records or lists: " + operation.name);
    }
    operation.invoke = &InvokeMethod<Method>;
    if constexpr (std::tuple_size_v<Arguments> <= 1) operation.receive = &ReceiveMessage<Method>;
    type_.AddOperation(std::move(operation));
    return *this;
  }

  ComponentBinder& Routine(std::string name, platform::Routine (T::*routine)()) {
    type_.AddRoutine(std::move(name), [routine](Component& component) { return (static_cast<T&>(component).*routine)(); });
    return *this;
  }

 private:
  template <class Arguments, size_t... I>
  static void AddParameters(platform::Operation& operation, std::index_sequence<I...>) {
    (operation.parameters.push_back(&TypeOf<std::tuple_element_t<I, Arguments>>()), ...);
  }

  template <auto Method>
  using ArgumentsOf = typename MethodTraits<decltype(Method)>::Arguments;
  template <auto Method>
  using IndicesOf = std::make_index_sequence<std::tuple_size_v<ArgumentsOf<Method>>>;

  template <auto Method>
  static Value InvokeMethod(Component& component, std::span<const Value> arguments) {
    using Result = typename MethodTraits<decltype(Method)>::Result;
    T& self = static_cast<T&>(component);
    if constexpr (std::is_void_v<Result>) {
      Call<Method, void>(self, arguments.data(), IndicesOf<Method>());
      return {};
    } else {
      return Call<Method, Result>(self, arguments.data(), IndicesOf<Method>());
    }
  }

  template <auto Method>
  static void ReceiveMessage(Component& component, const Value& argument) {
    T& self = static_cast<T&>(component);
    if constexpr (std::tuple_size_v<ArgumentsOf<Method>> == 0) {
      (self.*Method)();
    } else {
      // The sender's own argument, when it has the parameter's type, goes straight to the method, and
      // the message ends in a jump into it.
      using Stored = std::tuple_element_t<0, ArgumentsOf<Method>>;
      if (const Stored* held = PassedArgument<Stored>::Held(argument))
        (self.*Method)(*held);
      else
        ReceiveConverted<Method>(self, argument);
    }
  }

  // Out of line, so that the room for a converted argument is not made on the way to a held one.
  template <auto Method>
  [[gnu::noinline]] static void ReceiveConverted(T& self, const Value& argument) {
    Call<Method, void>(self, &argument, IndicesOf<Method>());
  }

  // `Result` void drops what the method returns.
  template <auto Method, class Result, size_t... I>
  static auto Call(T& self, [[maybe_unused]] const Value* arguments, std::index_sequence<I...>) {
    using Arguments = ArgumentsOf<Method>;
    const std::tuple<PassedArgument<std::tuple_element_t<I, Arguments>>...> passed{arguments[I]...};
    if constexpr (std::is_void_v<Result>) {
      (self.*Method)(std::get<I>(passed).Get()...);
    } else {
      std::decay_t<Result> result = (self.*Method)(std::get<I>(passed).Get()...);
      return TypeOf<std::decay_t<Result>>().Get(&result);
    }
  }

  ComponentType& type_;
};

template <class T>
ComponentBinder<T> BindComponent(std::string name) {
  static_assert(std::is_base_of_v<Component, T>);
  auto type = std::make_unique<ComponentType>(
      std::move(name), std::type_index(typeid(T)), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
      [](Component& component) -> void* { return static_cast<T*>(&component); },
      [](Component& component) -> Component* { return dynamic_cast<T*>(&component) ? &component : nullptr; },
      [](Component& component) {
        T* rebuilt = static_cast<T*>(&component);
        std::destroy_at(rebuilt);
        std::construct_at(rebuilt);
      });
  ComponentType& bound = Registry::Instance().AddComponent(std::move(type));
  BoundType<T>::desc = &bound;
  // A hook that T does not override is still Component's own.
  bound.SetTicks(!std::is_same_v<decltype(&T::OnPhysicsTick), void (Component::*)()>,
                 !std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>);
  // Only a type that declares the reset itself: a derived type's own state is not its base's to reset.
  bound.SetResetsItself(std::is_same_v<decltype(&T::ResetForReuse), void (T::*)()>);
  ComponentBinder<T> binder(bound);
  binder.Field("enabled", &Component::enabled);
  return binder;
}

template <class R>
RecordBinder<R> BindRecord(std::string name) {
  auto& bound = static_cast<RecordType<R>&>(Registry::Instance().AddValueType(std::make_unique<RecordType<R>>(std::move(name))));
  BoundType<R>::desc = &bound;
  return RecordBinder<R>(bound);
}

template <class E, class Entries>
void BindEnum(std::string name, const Entries& entries) {
  static_assert(std::is_enum_v<E>);
  std::vector<EnumType::Entry> converted;
  for (const auto& [entryName, value] : entries) converted.push_back({entryName, static_cast<int>(value)});
  BoundType<E>::desc = &Registry::Instance().AddValueType(std::make_unique<EnumType>(std::move(name), std::move(converted)));
}

template <class E>
void BindEnum(std::string name, std::initializer_list<std::pair<const char*, E>> entries) {
  BindEnum<E, std::initializer_list<std::pair<const char*, E>>>(std::move(name), entries);
}

}  // namespace platform
