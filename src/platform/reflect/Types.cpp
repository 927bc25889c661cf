/*
 * Moves data between three forms: C++ storage behind a void pointer, a Value, and JSON. Each
 * descriptor casts the pointer to its own storage type, so the caller must pair descriptor and
 * address correctly. Match ranks a Value and Set accepts by the same test, while Read follows
 * separate rules for data files and reports errors to the DataReader. Records and components pass
 * each field on to its own descriptor, and references leave their paths with the reader to be
 * settled later.
 */
#include "platform/reflect/Types.h"

#include <cstdlib>

#include "platform/base/DataJson.h"
#include "platform/object/Component.h"
#include "platform/object/SceneObject.h"

namespace platform {

namespace {

// Value types stored as the C++ type T itself. `convert` lists the conversions of lesser rank.
template <class T>
class PrimitiveType : public TypeDesc {
 public:
  using Convert = bool (*)(const Value&, T&);
  using Parse = bool (*)(const nlohmann::json&, T&);
  // A null `convert` means that only a Value holding exactly T is accepted. `parse` is called
  // unchecked, so it must be given.
  PrimitiveType(std::string name, TypeKind kind, Convert convert, Parse parse, const char* expected)
      : TypeDesc(std::move(name), kind), convert_(convert), parse_(parse), expected_(expected) {}

  Value Get(const void* data) const override { return Value(*static_cast<const T*>(data)); }
  int Match(const Value& value) const override {
    if (value.TryGet<T>()) return 2;
    T ignored{};
    // Runs the real conversion into a scratch variable, so Match and Set cannot disagree about
    // what converts.
    return convert_ && convert_(value, ignored) ? 1 : 0;
  }
  bool Set(void* data, const Value& value) const override {
    if (const T* exact = value.TryGet<T>()) {
      *static_cast<T*>(data) = *exact;
      return true;
    }
    // The conversion writes straight into the field. The converters below assign only after
    // finding a type they accept, which keeps the field unchanged when this returns false.
    return convert_ && convert_(value, *static_cast<T*>(data));
  }
  void Copy(void* destination, const void* source, const RefRemap&) const override {
    *static_cast<T*>(destination) = *static_cast<const T*>(source);
  }
  void Read(void* data, const nlohmann::json& json, DataReader& reader) const override {
    if (!parse_(json, *static_cast<T*>(data))) reader.Fail(std::string("expected ") + expected_ + ", got " + Excerpt(json));
  }

 private:
  Convert convert_;
  Parse parse_;
  const char* expected_;
};

// Fills `count` consecutive floats. The vector and colour parsers pass the address of the first
// member, so they rely on the members lying next to each other in order. The array length must fit
// exactly: [1, 2] is no vector3.
bool ParseNumbers(const nlohmann::json& json, float* out, size_t count) {
  if (!json.is_array() || json.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!json[i].is_number()) return false;
    out[i] = json[i].get<float>();
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rrggbb" or "#rrggbbaa"
bool ParseHexColor(const std::string& text, Color& color) {
  // Seven characters are # and three pairs of digits, nine are # and four pairs. With the length
  // fixed here, the loop below cannot read half a pair.
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  // Alpha starts at 1, so the six-digit form gives an opaque colour.
  float channels[4] = {1, 1, 1, 1};
  // Pair i sits at characters 1 + 2i and 2 + 2i. For length 7 the loop stops at i = 3, since 3 * 2
  // + 1 is not below 7; for length 9 it also reads alpha.
  for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    int high = HexDigit(text[1 + i * 2]), low = HexDigit(text[2 + i * 2]);
    if (high < 0 || low < 0) return false;
    // Scales 0..255 to 0..1: "80" is 8 * 16 + 0 = 128, which becomes about 0.502.
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  // The result is assigned only once every digit has been accepted, so bad text leaves the
  // caller's colour as it was.
  color = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

}  // namespace

bool ParseColorText(std::string_view text, Color& color) { return ParseHexColor(std::string(text), color); }

const TypeDesc& BoolType() {
  // The comma expression in these parsers assigns and then yields true, so that reading the value
  // false, or 0 below, still counts as success. The static gives every call the same descriptor,
  // which lets types be compared by address.
  static const PrimitiveType<bool> type(
      "bool", TypeKind::Bool, nullptr,
      [](const nlohmann::json& j, bool& out) { return j.is_boolean() && (out = j.get<bool>(), true); }, "true or false");
  return type;
}

const TypeDesc& IntType() {
  // A JSON number written with a fraction, such as 2.0, is refused, and a float Value does not
  // convert either.
  static const PrimitiveType<int> type(
      "int", TypeKind::Int, nullptr,
      [](const nlohmann::json& j, int& out) { return j.is_number_integer() && (out = j.get<int>(), true); }, "an integer");
  return type;
}

const TypeDesc& FloatType() {
  static const PrimitiveType<float> type(
      "float", TypeKind::Float,
      [](const Value& v, float& out) {
        // An int fits a float field at rank 1, below the rank 2 of a field that takes ints
        // exactly. The reverse conversion does not exist.
        const int* i = v.TryGet<int>();
        return i && (out = static_cast<float>(*i), true);
      },
      [](const nlohmann::json& j, float& out) { return j.is_number() && (out = j.get<float>(), true); }, "a number");
  return type;
}

const TypeDesc& StringType() {
  static const PrimitiveType<std::string> type(
      "string", TypeKind::String,
      [](const Value& v, std::string& out) {
        // A symbol gives its name as text, at the lower rank.
        const Symbol* s = v.TryGet<Symbol>();
        return s && (out = s->name, true);
      },
      [](const nlohmann::json& j, std::string& out) { return j.is_string() && (out = j.get<std::string>(), true); },
      "a string");
  return type;
}

const TypeDesc& Vec2Type() {
  static const PrimitiveType<glm::vec2> type(
      "vector2", TypeKind::Vec2,
      [](const Value& v, glm::vec2& out) {
        // Drops z: (1, 2, 3) becomes (1, 2).
        const glm::vec3* v3 = v.TryGet<glm::vec3>();
        return v3 && (out = glm::vec2(*v3), true);
      },
      [](const nlohmann::json& j, glm::vec2& out) { return ParseNumbers(j, &out.x, 2); }, "[x, y]");
  return type;
}

const TypeDesc& Vec3Type() {
  static const PrimitiveType<glm::vec3> type(
      "vector3", TypeKind::Vec3,
      [](const Value& v, glm::vec3& out) {
        // Fills z with 0, so (1, 2) becomes (1, 2, 0).
        const glm::vec2* v2 = v.TryGet<glm::vec2>();
        return v2 && (out = glm::vec3(*v2, 0.0f), true);
      },
      [](const nlohmann::json& j, glm::vec3& out) { return ParseNumbers(j, &out.x, 3); }, "[x, y, z]");
  return type;
}

const TypeDesc& ColorType() {
  static const PrimitiveType<Color> type(
      "color", TypeKind::Color, nullptr,
      [](const nlohmann::json& j, Color& out) {
        if (j.is_string()) return ParseHexColor(j.get<std::string>(), out);
        // Three numbers are taken as r, g and b with alpha set to 1; any other array goes on to
        // the parser for exactly four.
        if (j.is_array() && j.size() == 3) return ParseNumbers(j, &out.r, 3) && (out.a = 1, true);
        return ParseNumbers(j, &out.r, 4);
      },
      "[r, g, b], [r, g, b, a] or \"#rrggbb(aa)\"");
  return type;
}

namespace {

class AnyValue : public TypeDesc {
 public:
  AnyValue() : TypeDesc("value", TypeKind::Any) {}
  Value Get(const void* data) const override { return *static_cast<const Value*>(data); }
  // Accepts everything, but at rank 1, so a type that matches the value exactly ranks above it.
  int Match(const Value&) const override { return 1; }
  bool Set(void* data, const Value& value) const override {
    *static_cast<Value*>(data) = value;
    return true;
  }
  void Copy(void* destination, const void* source, const RefRemap&) const override {
    *static_cast<Value*>(destination) = *static_cast<const Value*>(source);
  }
  void Read(void* data, const nlohmann::json& json, DataReader& reader) const override {
    Value& value = *static_cast<Value*>(data);
    // The integer test must come before the general number test, which is true for integers too: 3
    // is kept as an int and 3.5 as a float. Arrays and objects are refused.
    if (json.is_null()) value = Value();
    else if (json.is_boolean()) value = json.get<bool>();
    else if (json.is_number_integer()) value = json.get<int>();
    else if (json.is_number()) value = json.get<float>();
    else if (json.is_string()) value = json.get<std::string>();
    else reader.Fail("expected null, true, false, a number or a string, got " + Excerpt(json));
  }
};

}  // namespace

const TypeDesc& AnyValueType() {
  static const AnyValue type;
  return type;
}

// --- enums

Value EnumType::Get(const void* data) const { return EnumValue{this, *static_cast<const int*>(data)}; }

// A value of another enum does not match even if its number is the same. A symbol naming an entry
// is exact, while the same name as a string ranks as a conversion.
int EnumType::Match(const Value& value) const {
  int ignored;
  if (const auto* e = value.TryGet<EnumValue>()) return e->type == this ? 2 : 0;
  if (const auto* s = value.TryGet<Symbol>()) return ValueOf(s->name, ignored) ? 2 : 0;
  if (const auto* s = value.TryGet<std::string>()) return ValueOf(*s, ignored) ? 1 : 0;
  // Any number, named or not, so that scripts can try what the game does with values out of range.
  if (value.TryGet<int>()) return 1;
  return 0;
}

bool EnumType::Set(void* data, const Value& value) const {
  int& slot = *static_cast<int*>(data);
  // Match has already established that a symbol or string names an entry, so the results of
  // ValueOf below need no check.
  if (!Match(value)) return false;
  if (const auto* e = value.TryGet<EnumValue>()) slot = e->value;
  if (const auto* s = value.TryGet<Symbol>()) ValueOf(s->name, slot);
  if (const auto* s = value.TryGet<std::string>()) ValueOf(*s, slot);
  if (const auto* i = value.TryGet<int>()) slot = *i;
  return true;
}

void EnumType::Copy(void* destination, const void* source, const RefRemap&) const {
  *static_cast<int*>(destination) = *static_cast<const int*>(source);
}

void EnumType::Read(void* data, const nlohmann::json& json, DataReader& reader) const {
  int& slot = *static_cast<int*>(data);
  // ValueOf leaves the slot alone when the name is unknown, so falling through to the error
  // changes nothing.
  if (json.is_string() && ValueOf(json.get<std::string>(), slot)) return;
  // Stricter than Set: a number in a data file must belong to an entry.
  if (json.is_number_integer() && NameOf(json.get<int>())) {
    slot = json.get<int>();
    return;
  }
  reader.Fail("expected a value of " + Name() + ", got " + Excerpt(json));
}

// When entries share a number, the first one listed gives the name.
const std::string* EnumType::NameOf(int value) const {
  for (const auto& entry : entries_)
    if (entry.value == value) return &entry.name;
  return nullptr;
}

bool EnumType::ValueOf(std::string_view name, int& value) const {
  for (const auto& entry : entries_) {
    if (entry.name == name) {
      value = entry.value;
      return true;
    }
  }
  return false;
}

// --- records and components

void FieldsType::Copy(void* destination, const void* source, const RefRemap& remap) const {
  // Going field by field, rather than assigning the whole object, lets references nested in fields
  // pass through `remap`. The const_cast is there because `address` takes a mutable pointer; the
  // field's Copy receives the source as const again.
  for (const auto& field : fields_)
    field.type->Copy(field.address(destination), field.address(const_cast<void*>(source)), remap);
}

bool FieldsType::ReadField(void* data, const std::string& name, const nlohmann::json& json, DataReader& reader) const {
  // An unknown name returns before EnterField, so that each Enter is paired with a Leave.
  const FieldDesc* field = FindField(name);
  if (!field) return false;
  reader.EnterField(name);
  void* slot = field->address(data);
  field->type->Read(slot, json, reader);
  // The check sees the stored value, so it runs after Read, and before Leave so that its error
  // still names this field. A refused value stays in the slot.
  if (field->check)
    if (const std::string refused = field->check(slot); !refused.empty()) reader.Fail(refused);
  reader.Leave();
  return true;
}

void FieldsType::Read(void* data, const nlohmann::json& json, DataReader& reader) const {
  if (!json.is_object()) return reader.Fail("expected an object of " + Name() + " fields");
  // Walks the names in the data, not the bound fields, so a field the data omits keeps the value
  // it already had.
  for (const auto& [name, value] : json.items()) {
    if (!ReadField(data, name, value, reader)) reader.Fail("unknown field \"" + name + "\" of " + Name());
  }
}

// --- references

Value RefType::Get(const void* slot) const {
  // A component reference of any type comes out as Ref<Component>; the narrower type stays with
  // the descriptor. An empty slot gives an empty Ref.
  Tracked* target = Target(slot);
  if (Kind() == TypeKind::ObjectRef) return Ref<SceneObject>(static_cast<SceneObject*>(target));
  return Ref<Component>(static_cast<Component*>(target));
}

bool RefType::PickFrom(const Value& value, Tracked*& target) const {
  target = nullptr;
  if (value.IsNone()) return true;
  if (const auto* object = value.TryGet<Ref<SceneObject>>()) {
    if (object->Get()) target = Pick(object->Get(), nullptr);
    // An empty reference succeeds with a null target, but a live object for which Pick finds
    // nothing fails. Callers must therefore test the result, not the target.
    return !object->Get() || target;
  }
  if (const auto* component = value.TryGet<Ref<Component>>()) {
    if (component->Get()) target = Pick(nullptr, component->Get());
    return !component->Get() || target;
  }
  return false;
}

int RefType::Match(const Value& value) const {
  Tracked* target;
  // There is no rank 1 here: none and empty references match every reference type at rank 2.
  return PickFrom(value, target) ? 2 : 0;
}

bool RefType::Set(void* slot, const Value& value) const {
  Tracked* target;
  if (!PickFrom(value, target)) return false;
  Point(slot, target);
  return true;
}

void RefType::Copy(void* destination, const void* source, const RefRemap& remap) const {
  Tracked* target = Target(source);
  // Map is asked only about live targets; an empty source empties the destination.
  Point(destination, target ? remap.Map(target) : nullptr);
}

// Null is settled at once. A path only goes to the reader along with the slot's address, and the
// slot is not written here.
void RefType::Read(void* slot, const nlohmann::json& json, DataReader& reader) const {
  if (json.is_null()) return Point(slot, nullptr);
  if (!json.is_string()) return reader.Fail("expected a reference (a path string or null), got " + Excerpt(json));
  reader.DeferReference(*this, slot, json.get<std::string>());
}

namespace {

class SceneObjectRefType : public RefType {
 public:
  SceneObjectRefType() : RefType("SceneObject", TypeKind::ObjectRef) {}
  Tracked* Pick(SceneObject* object, Component* component) const override {
    // PickFrom passes exactly one of the two as non-null, so without an object there is a
    // component, and its owning object is the target.
    return object ? object : &component->GetObject();
  }
  Tracked* Target(const void* slot) const override { return static_cast<const Ref<SceneObject>*>(slot)->Get(); }
  void Point(void* slot, Tracked* target) const override {
    *static_cast<Ref<SceneObject>*>(slot) = static_cast<SceneObject*>(target);
  }
};

}  // namespace

const RefType& ObjectRefType() {
  static const SceneObjectRefType type;
  return type;
}

// TypeOf ends here when a class or enum has no descriptor yet, so the types of fields and list
// elements must be bound before the types that use them.
void ThrowUnboundType(const std::type_info& type) {
  throw std::logic_error(std::string("type used in a binding before it was bound: ") + type.name());
}

}  // namespace platform
