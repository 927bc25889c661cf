#pragma once
// Value: what crosses the reflection boundary (named messages, button actions, script calls and
// expectations, data files). Records and lists are borrowed views, valid for the call they are part of.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <variant>

#include "platform/object/Ref.h"
#include "platform/reflect/Color.h"

namespace platform {

class TypeDesc;
class EnumType;
class SceneObject;
class Component;

struct EnumValue {
  const EnumType* type;
  int value;
};

// A bare word (from a script or a button's argument): an enum name waiting to meet its enum type.
struct Symbol {
  std::string name;
};

// A record or list living elsewhere.
struct Reflected {
  const TypeDesc* type;
  const void* data;
};

class Value {
 public:
  enum class Kind { None, Bool, Int, Float, String, Symbol, Vec2, Vec3, Color, Enum, Object, Component, Reflected };

  Value() = default;
  Value(bool v) : storage_(v) {}
  Value(int v) : storage_(v) {}
  Value(float v) : storage_(v) {}
  Value(double v) : storage_(static_cast<float>(v)) {}
  Value(std::string v) : storage_(std::move(v)) {}
  Value(const char* v) : storage_(std::string(v)) {}
  Value(Symbol v) : storage_(std::move(v)) {}
  Value(glm::vec2 v) : storage_(v) {}
  Value(glm::vec3 v) : storage_(v) {}
  Value(Color v) : storage_(v) {}
  Value(EnumValue v) : storage_(v) {}
  Value(Ref<SceneObject> v) : storage_(v) {}
  Value(Ref<Component> v) : storage_(v) {}
  Value(Reflected v) : storage_(v) {}

  Kind GetKind() const { return static_cast<Kind>(storage_.index()); }
  bool IsNone() const { return GetKind() == Kind::None; }

  template <class T>
  const T* TryGet() const { return std::get_if<T>(&storage_); }

  // Numbers of either kind as float (enums count as their number); false for anything else.
  bool AsNumber(float& out) const;

  // The printed form of scripts: true, 12, 0.5, "text", Running, (1, 2, 3), /Path/To/Object, [3].
  std::string ToString() const;

  static std::string_view KindName(Kind kind);

 private:
  std::variant<std::monostate, bool, int, float, std::string, Symbol, glm::vec2, glm::vec3, Color, EnumValue,
               Ref<SceneObject>, Ref<Component>, Reflected>
      storage_;
};

// Shortest decimal form that reads back as the same float ("0.1", "3", "1e-05").
std::string FormatFloat(float value);

}  // namespace platform
