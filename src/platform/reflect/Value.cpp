/*
 * Turns a held value into a float, printed text or a kind name. ToString switches on the kind,
 * which is the variant's index, so each case can dereference TryGet of the matching type without a
 * null check. Floats, alone or inside vectors and colours, go through FormatFloat, so they print
 * alike everywhere.
 */
#include "platform/reflect/Value.h"

#include "platform/base/NumberText.h"
#include "platform/object/Component.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/Types.h"

namespace platform {

std::string FormatFloat(float value) { return ShortestFloatText(value); }

// Tests exact types, so a bool or a string gives false and leaves `out` untouched. An int beyond
// 2^24 may be rounded by the cast.
bool Value::AsNumber(float& out) const {
  if (const int* i = TryGet<int>()) return out = static_cast<float>(*i), true;
  if (const float* f = TryGet<float>()) return out = *f, true;
  if (const EnumValue* e = TryGet<EnumValue>()) return out = static_cast<float>(e->value), true;
  return false;
}

namespace {

// Walks `count` floats from the address of the first, so the components must lie next to each
// other in declaration order.
std::string FormatVector(const float* components, size_t count) {
  std::string text = "(";
  for (size_t i = 0; i < count; ++i) {
    if (i > 0) text += ", ";
    text += FormatFloat(components[i]);
  }
  return text + ")";
}

}  // namespace

std::string Value::ToString() const {
  switch (GetKind()) {
    case Kind::None: return "null";
    case Kind::Bool: return *TryGet<bool>() ? "true" : "false";
    case Kind::Int: return std::to_string(*TryGet<int>());
    case Kind::Float: return FormatFloat(*TryGet<float>());
    case Kind::String: return "\"" + *TryGet<std::string>() + "\"";
    case Kind::Symbol: return TryGet<Symbol>()->name;
    case Kind::Vec2: return FormatVector(&TryGet<glm::vec2>()->x, 2);
    case Kind::Vec3: return FormatVector(&TryGet<glm::vec3>()->x, 3);
    case Kind::Color: return FormatVector(&TryGet<Color>()->r, 4);
    case Kind::Enum: {
      const EnumValue& e = *TryGet<EnumValue>();
      // A number the enum type has no name for is printed as digits.
      const std::string* name = e.type->NameOf(e.value);
      return name ? *name : std::to_string(e.value);
    }
    case Kind::Object: {
      const SceneObject* object = TryGet<Ref<SceneObject>>()->Get();
      return object ? object->Path() : "null";
    }
    case Kind::Component: {
      const Component* component = TryGet<Ref<Component>>()->Get();
      return component ? component->GetObject().Path() : "null";
    }
    case Kind::Reflected: {
      const Reflected& view = *TryGet<Reflected>();
      // A list shows its length alone and a record its type name, so nested data is not walked.
      if (view.type->Kind() == TypeKind::List) return "[" + std::to_string(view.type->Count(view.data)) + "]";
      return "{" + view.type->Name() + "}";
    }
  }
  return "?";
}

std::string_view Value::KindName(Kind kind) {
  // Indexed by Kind, so the order must match the enum: Symbol is 5 and reads "word".
  constexpr std::string_view names[] = {"none",   "bool",  "int",  "float",  "string", "word",     "vector2",
                                        "vector3", "color", "enum", "object", "component", "record"};
  return names[static_cast<size_t>(kind)];
}

}  // namespace platform
