/*
 * Reads and writes the place a path led to. Get and Set deal with the axis and leave the rest to
 * GetWhole and SetWhole, which switch on the kind of place: a slot goes through its TypeDesc, a
 * list's count can only be read, and an object property goes through GetOf and SetOf to the
 * SceneObject or its Transform. One table ties the name of an object property to its enum value
 * and type. A value that does not fit throws PropertyError before anything is stored.
 */
#include "platform/reflect/PropertyPlace.h"

#include <array>
#include <utility>

#include "platform/reflect/PropertyError.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/Types.h"

namespace platform {

namespace {

using ObjectProperty = PropertyPlace::ObjectProperty;

struct ObjectPropertyInfo {
  std::string_view name;
  ObjectProperty property;
  // A function rather than a descriptor, so that the table can be constexpr and the descriptor is
  // fetched on use.
  const TypeDesc& (*type)();
};

// In the order of ObjectProperty.
constexpr std::array<ObjectPropertyInfo, 8> kObjectProperties{{
    {"active", ObjectProperty::Active, BoolType},
    {"activeSelf", ObjectProperty::ActiveSelf, BoolType},
    {"name", ObjectProperty::Name, StringType},
    {"tag", ObjectProperty::Tag, StringType},
    {"position", ObjectProperty::Position, Vec3Type},
    {"localPosition", ObjectProperty::LocalPosition, Vec3Type},
    {"localScale", ObjectProperty::LocalScale, Vec3Type},
    {"childCount", ObjectProperty::ChildCount, IntType},
}};

// Indexes by the enum's value, so a new property needs its row at the same position in the table.
const ObjectPropertyInfo& InfoOf(ObjectProperty property) {
  return kObjectProperties[static_cast<size_t>(property)];
}

PropertyError CannotStore(const Value& value, const TypeDesc& type) {
  return PropertyError("cannot store " + value.ToString() + " as " + type.Name());
}

// T must be the C++ type that `type` describes, since Set writes through an untyped pointer. The
// value is converted into a local first, so a refused one leaves the object as it was.
template <class T>
T Converted(const TypeDesc& type, const Value& value) {
  T converted{};
  if (!type.Set(&converted, value)) throw CannotStore(value, type);
  return converted;
}

Value GetOf(const SceneObject& object, ObjectProperty property) {
  const Transform& transform = object.GetTransform();
  switch (property) {
    case ObjectProperty::Active: return object.ActiveInHierarchy();
    case ObjectProperty::ActiveSelf: return object.ActiveSelf();
    case ObjectProperty::Name: return object.name;
    case ObjectProperty::Tag: return object.tag;
    case ObjectProperty::Position: return transform.Position();
    case ObjectProperty::LocalPosition: return transform.LocalPosition();
    case ObjectProperty::LocalScale: return transform.LocalScale();
    case ObjectProperty::ChildCount: return static_cast<int>(object.ChildCount());
  }
  return {};
}

void SetOf(SceneObject& object, ObjectProperty property, const Value& value) {
  const TypeDesc& type = InfoOf(property).type();
  Transform& transform = object.GetTransform();
  switch (property) {
    // Both names write through the same SetActive, though GetOf reads them from different calls.
    case ObjectProperty::Active:
    case ObjectProperty::ActiveSelf: return object.SetActive(Converted<bool>(type, value));
    case ObjectProperty::Name: object.name = Converted<std::string>(type, value); return;
    case ObjectProperty::Tag: object.tag = Converted<std::string>(type, value); return;
    case ObjectProperty::Position: return transform.SetPosition(Converted<glm::vec3>(type, value));
    case ObjectProperty::LocalPosition: return transform.SetLocalPosition(Converted<glm::vec3>(type, value));
    case ObjectProperty::LocalScale: return transform.SetLocalScale(Converted<glm::vec3>(type, value));
    // Leaves the switch for the throw below, which takes the name from the table.
    case ObjectProperty::ChildCount: break;
  }
  throw PropertyError(std::string(InfoOf(property).name) + " cannot be set");
}

// False, with `whole` unchanged, when it holds another type; Set relies on this to try vec2 and
// then vec3.
template <class Vector>
bool WithAxis(Value& whole, int axis, float number) {
  const Vector* vector = whole.TryGet<Vector>();
  if (!vector) return false;
  Vector changed = *vector;
  changed[axis] = number;
  whole = changed;
  return true;
}

}  // namespace

bool PropertyPlace::ParseObjectProperty(std::string_view name, ObjectProperty& property) {
  for (const auto& info : kObjectProperties) {
    if (info.name == name) {
      property = info.property;
      return true;
    }
  }
  return false;
}

PropertyPlace PropertyPlace::Slot(const TypeDesc& type, void* data) {
  // The property is only a filler here; it is read for Kind::Object alone.
  return {Kind::Slot, type, data, nullptr, ObjectProperty::Active};
}

PropertyPlace PropertyPlace::Count(const TypeDesc& list, void* data) {
  return {Kind::Count, list, data, nullptr, ObjectProperty::Active};
}

PropertyPlace PropertyPlace::Of(SceneObject& object, ObjectProperty property) {
  return {Kind::Object, InfoOf(property).type(), nullptr, &object, property};
}

int PropertyPlace::Dimensions() const {
  // An axis is a plain number and so is a count, though the type kept for a count is the list's.
  if (axis_ >= 0 || kind_ == Kind::Count) return 0;
  if (type_->Kind() == TypeKind::Vec2) return 2;
  return type_->Kind() == TypeKind::Vec3 ? 3 : 0;
}

// `axis` must be below Dimensions(); AxisOf in PropertyPath.cpp ensures it by searching only that
// many letters.
PropertyPlace PropertyPlace::Axis(int axis) const {
  PropertyPlace place = *this;
  place.axis_ = axis;
  return place;
}

Value PropertyPlace::GetWhole() const {
  switch (kind_) {
    case Kind::Slot: return type_->Get(data_);
    case Kind::Count: return static_cast<int>(type_->Count(data_));
    case Kind::Object: return GetOf(*object_, property_);
  }
  return {};
}

void PropertyPlace::SetWhole(const Value& value) const {
  switch (kind_) {
    case Kind::Slot:
      if (!type_->Set(data_, value)) throw CannotStore(value, *type_);
      return;
    case Kind::Count: throw PropertyError("count cannot be set");
    case Kind::Object: return SetOf(*object_, property_, value);
  }
}

Value PropertyPlace::Get() const {
  const Value whole = GetWhole();
  if (axis_ < 0) return whole;
  if (const auto* vector = whole.TryGet<glm::vec2>()) return (*vector)[axis_];
  // An axis is only given to a place that holds a vector, so what is not a vec2 here is a vec3.
  return (*whole.TryGet<glm::vec3>())[axis_];
}

void PropertyPlace::Set(const Value& value) const {
  if (axis_ < 0) return SetWhole(value);
  float number;
  // Checked before the vector is read; the error names the float type, as one axis is being set
  // and not the whole vector.
  if (!value.AsNumber(number)) throw CannotStore(value, FloatType());
  // The vector is read, changed and stored whole, so an object's setters run for one axis too:
  // with position (1, 2, 3), setting y to 5 calls SetPosition with (1, 5, 3).
  Value whole = GetWhole();
  if (!WithAxis<glm::vec2>(whole, axis_, number)) WithAxis<glm::vec3>(whole, axis_, number);
  SetWhole(whole);
}

}  // namespace platform
