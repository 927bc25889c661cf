#pragma once
// The type descriptors of the value types that fields, operation arguments and list elements may have,
// and TypeOf<T>() which finds the descriptor of a C++ type.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/reflect/TypeDesc.h"

namespace platform {

class SceneObject;
class Component;
class EnabledFlag;

const TypeDesc& BoolType();
// A component's `enabled`: a bool whose writes its component hears of (object/Component.cpp).
const TypeDesc& EnabledFlagType();
const TypeDesc& IntType();
const TypeDesc& FloatType();
const TypeDesc& StringType();
const TypeDesc& Vec2Type();
const TypeDesc& Vec3Type();
const TypeDesc& ColorType();
// A field that holds any plain value (a button action's argument): null, bool, number or string in data.
const TypeDesc& AnyValueType();

class EnumType : public TypeDesc {
 public:
  struct Entry {
    std::string name;
    int value;
  };
  EnumType(std::string name, std::vector<Entry> entries) : TypeDesc(std::move(name), TypeKind::Enum), entries_(std::move(entries)) {}

  // An enum is stored as the C++ enum's int-sized underlying value.
  Value Get(const void* data) const override;
  int Match(const Value& value) const override;
  bool Set(void* data, const Value& value) const override;
  void Copy(void* destination, const void* source, const RefRemap&) const override;
  void Read(void* data, const nlohmann::json& json, DataReader& reader) const override;

  const std::string* NameOf(int value) const;
  bool ValueOf(std::string_view name, int& value) const;

 private:
  std::vector<Entry> entries_;
};

// Records and components share field-wise reading, copying and walking.
class FieldsType : public TypeDesc {
 public:
  FieldsType(std::string name, TypeKind kind) : TypeDesc(std::move(name), kind) {}

  void AddField(FieldDesc field) { fields_.push_back(std::move(field)); }
  const std::vector<FieldDesc>* Fields() const override { return &fields_; }
  // Named members of one type that each value finds for itself; `find` returns null for a name it lacks.
  void SetEntries(const TypeDesc& type, std::function<void*(void* owner, std::string_view name)> find) {
    entryType_ = &type;
    findEntry_ = std::move(find);
  }
  Entry FindEntry(void* data, std::string_view name) const override {
    if (!findEntry_) return {};
    return {entryType_, findEntry_(data, name)};
  }

  void Copy(void* destination, const void* source, const RefRemap& remap) const override;
  void Read(void* data, const nlohmann::json& json, DataReader& reader) const override;
  // Reads one member of a data object; false when this type has no field of that name.
  bool ReadField(void* data, const std::string& name, const nlohmann::json& json, DataReader& reader) const;

 private:
  std::vector<FieldDesc> fields_;
  const TypeDesc* entryType_ = nullptr;
  std::function<void*(void*, std::string_view)> findEntry_;
};

template <class R>
class RecordType : public FieldsType {
 public:
  explicit RecordType(std::string name) : FieldsType(std::move(name), TypeKind::Record) {}

  Value Get(const void* data) const override { return Reflected{this, data}; }
  int Match(const Value& value) const override {
    const auto* view = value.TryGet<Reflected>();
    return view && view->type == this ? 2 : 0;
  }
  bool Set(void* data, const Value& value) const override {
    if (!Match(value)) return false;
    *static_cast<R*>(data) = *static_cast<const R*>(value.TryGet<Reflected>()->data);
    return true;
  }
};

// References to scene objects and to components.
class RefType : public TypeDesc {
 public:
  using TypeDesc::TypeDesc;
  // What a reference of this type would point at, given an object or a component: the object itself, or
  // the fitting component (of the object, or the given one); null when nothing fits.
  virtual Tracked* Pick(SceneObject* object, Component* component) const = 0;
  virtual Tracked* Target(const void* slot) const = 0;
  virtual void Point(void* slot, Tracked* target) const = 0;  // target from Pick, or null

  Value Get(const void* slot) const override;
  int Match(const Value& value) const override;
  bool Set(void* slot, const Value& value) const override;
  void Copy(void* destination, const void* source, const RefRemap& remap) const override;
  void Read(void* slot, const nlohmann::json& json, DataReader& reader) const override;

 private:
  // Null for a null value or a destroyed target; false when the value is no reference at all.
  bool PickFrom(const Value& value, Tracked*& target) const;
};

const RefType& ObjectRefType();

// References to a component type C find their targets through C's bound type (ComponentRefs.h), so a
// Ref<C> field needs only a declaration of C.
template <class C>
class ComponentRefType;

template <class T>
class ListType : public TypeDesc {
 public:
  explicit ListType(const TypeDesc& element) : TypeDesc("List<" + element.Name() + ">", TypeKind::List), element_(element) {}

  Value Get(const void* data) const override { return Reflected{this, data}; }
  int Match(const Value& value) const override {
    const auto* view = value.TryGet<Reflected>();
    return view && view->type == this ? 2 : 0;
  }
  bool Set(void* data, const Value& value) const override {
    if (!Match(value)) return false;
    List(data) = *static_cast<const std::vector<T>*>(value.TryGet<Reflected>()->data);
    return true;
  }
  void Copy(void* destination, const void* source, const RefRemap& remap) const override {
    auto& to = List(destination);
    const auto& from = *static_cast<const std::vector<T>*>(source);
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) element_.Copy(&to[i], &from[i], remap);
  }
  void Read(void* data, const nlohmann::json& json, DataReader& reader) const override {
    if (!json.is_array()) return reader.Fail("expected a list");
    auto& list = List(data);
    list.assign(json.size(), T{});
    for (size_t i = 0; i < json.size(); ++i) {
      reader.EnterIndex(i);
      element_.Read(&list[i], json[i], reader);
      reader.Leave();
    }
  }

  const TypeDesc* ElementType() const override { return &element_; }
  size_t Count(const void* data) const override { return static_cast<const std::vector<T>*>(data)->size(); }
  void* ElementAt(void* data, size_t index) const override { return &List(data)[index]; }

 private:
  static std::vector<T>& List(void* data) { return *static_cast<std::vector<T>*>(data); }
  const TypeDesc& element_;
};

// The descriptor of a bound enum, record or component type; filled in by the binding functions.
template <class T>
struct BoundType {
  static inline const TypeDesc* desc = nullptr;
};

[[noreturn]] void ThrowUnboundType(const std::type_info& type);

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
  using Element = T;
};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};

template <class T>
const TypeDesc& TypeOf() {
  if constexpr (std::is_same_v<T, bool>) {
    return BoolType();
  } else if constexpr (std::is_same_v<T, EnabledFlag>) {
    return EnabledFlagType();
  } else if constexpr (std::is_same_v<T, int>) {
    return IntType();
  } else if constexpr (std::is_same_v<T, float>) {
    return FloatType();
  } else if constexpr (std::is_same_v<T, std::string>) {
    return StringType();
  } else if constexpr (std::is_same_v<T, glm::vec2>) {
    return Vec2Type();
  } else if constexpr (std::is_same_v<T, glm::vec3>) {
    return Vec3Type();
  } else if constexpr (std::is_same_v<T, Color>) {
    return ColorType();
  } else if constexpr (std::is_same_v<T, Value>) {
    return AnyValueType();
  } else if constexpr (IsVector<T>::value) {
    static const ListType<typename IsVector<T>::Element> list(TypeOf<typename IsVector<T>::Element>());
    return list;
  } else if constexpr (std::is_same_v<T, Ref<SceneObject>>) {
    return ObjectRefType();
  } else if constexpr (IsRef<T>::value) {
    static const ComponentRefType<typename IsRef<T>::Target> ref;
    return ref;
  } else {
    static_assert(std::is_enum_v<T> || std::is_class_v<T>, "this type cannot be reflected");
    if constexpr (std::is_enum_v<T>) static_assert(sizeof(T) == sizeof(int), "reflected enums are int-sized");
    if (!BoundType<T>::desc) ThrowUnboundType(typeid(T));
    return *BoundType<T>::desc;
  }
}

}  // namespace platform
