#pragma once
// Where a script's PROPERTY path leads: a slot of a reflected type, a list's count, a property of a
// scene object, or one axis of a vector at one of these. Valid while the objects and lists it was
// found through stay as they are, which holds for the one script line that uses it.

#include <string_view>

#include "platform/reflect/Value.h"

namespace platform {

class SceneObject;
class TypeDesc;

class PropertyPlace {
 public:
  enum class ObjectProperty {
    Active,
    ActiveSelf,
    Name,
    Tag,
    Position,
    LocalPosition,
    LocalScale,
    ChildCount
  };
  // "active", "localScale", ...; false for a name that is no object property.
  static bool ParseObjectProperty(std::string_view name, ObjectProperty& property);

  static PropertyPlace Slot(const TypeDesc& type, void* data);
  static PropertyPlace Count(const TypeDesc& list, void* data);
  static PropertyPlace Of(SceneObject& object, ObjectProperty property);
  // 2 or 3 for a place that holds a whole vector, else 0.
  int Dimensions() const;
  // Axis 0, 1 or 2 of the vector this place holds.
  PropertyPlace Axis(int axis) const;

  Value Get() const;
  // Throws PropertyError when the place is read-only or cannot hold the value.
  void Set(const Value& value) const;

 private:
  enum class Kind { Slot, Count, Object };
  PropertyPlace(Kind kind, const TypeDesc& type, void* data, SceneObject* object, ObjectProperty property)
      : kind_(kind), type_(&type), data_(data), object_(object), property_(property) {}

  Value GetWhole() const;
  void SetWhole(const Value& value) const;

  Kind kind_;
  const TypeDesc* type_;  // of the slot, the list, or the object property
  void* data_;
  SceneObject* object_;
  ObjectProperty property_;
  int axis_ = -1;  // -1: the whole value
};

}  // namespace platform
