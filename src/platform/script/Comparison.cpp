/*
 * Decides whether an expectation holds between two values whose kinds are known only at run time.
 * ParseComparison turns the operator word into a Comparison, and Compare uses its op to pick the
 * equality, nearness or ordering rule. The rules answer with an optional bool: empty means that
 * the two kinds cannot be compared, which stays distinct from false until Compare makes a Verdict
 * of it. Equality tries enums first, then numbers, then text, then values of the same kind.
 */
#include "platform/script/Comparison.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/base/NumberText.h"
#include "platform/script/ScriptError.h"
#include "platform/object/Component.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/Types.h"

namespace platform {

namespace {

using Op = Comparison::Op;

// `out` is written only when the result is true, so callers join two calls with && before reading
// either number. A double holds each int and float exactly, so int 3 equals float 3.0.
bool AsDouble(const Value& value, double& out) {
  if (const int* i = value.TryGet<int>()) return out = *i, true;
  if (const float* f = value.TryGet<float>()) return out = *f, true;
  return false;
}

// Strings and bare words both stand for text.
const std::string* TextOf(const Value& value) {
  if (const auto* text = value.TryGet<std::string>()) return text;
  if (const auto* word = value.TryGet<Symbol>()) return &word->name;
  return nullptr;
}

// The other side may be an enum, text or an int. An enum of another type is unequal even when the
// numbers match, and a float gets no verdict.
std::optional<bool> EnumEquals(const EnumValue& enumValue, const Value& other) {
  if (const auto* e = other.TryGet<EnumValue>())
    return e->type == enumValue.type && e->value == enumValue.value;
  if (const std::string* name = TextOf(other)) {
    int value;
    // `value` is read only after ValueOf has found the name; a name that the type lacks counts as
    // unequal, not as incomparable.
    return enumValue.type->ValueOf(*name, value) && value == enumValue.value;
  }
  if (const int* number = other.TryGet<int>()) return *number == enumValue.value;
  return std::nullopt;
}

// A reference as the object it leads to and, for a component reference, the component; both null for
// null and for a destroyed target.
struct Target {
  const SceneObject* object = nullptr;
  const Component* component = nullptr;
};

// Empty for a value that is no reference at all, which differs from a Target with both pointers
// null: that one stands for null and equals another such Target.
std::optional<Target> TargetOf(const Value& value) {
  if (value.IsNone()) return Target{};
  if (const auto* object = value.TryGet<Ref<SceneObject>>()) return Target{object->Get(), nullptr};
  if (const auto* reference = value.TryGet<Ref<Component>>()) {
    const Component* component = reference->Get();
    return Target{component ? &component->GetObject() : nullptr, component};
  }
  return std::nullopt;
}

// A component reference equals its own object's reference too.
std::optional<bool> ReferenceEquals(const Value& a, const Value& b) {
  const auto first = TargetOf(a), second = TargetOf(b);
  if (!first || !second) return std::nullopt;
  // Components are compared only when both sides have one. Two different components of one object
  // are therefore unequal, though each equals a reference to the object itself.
  const bool sameComponent = !first->component || !second->component || first->component == second->component;
  return first->object == second->object && sameComponent;
}

template <class T>
std::optional<bool> EqualAs(const Value& a, const Value& b) {
  const T* first = a.TryGet<T>();
  const T* second = b.TryGet<T>();
  if (!first || !second) return std::nullopt;
  return *first == *second;
}

std::optional<bool> Equals(const Value& a, const Value& b) {
  // Enums go first because they also match text and ints, which the later steps would not pair
  // with them. The second line swaps the sides so that EnumEquals gets the enum first.
  if (const auto* e = a.TryGet<EnumValue>()) return EnumEquals(*e, b);
  if (const auto* e = b.TryGet<EnumValue>()) return EnumEquals(*e, a);
  double x, y;
  if (AsDouble(a, x) && AsDouble(b, y)) return x == y;
  const std::string *textA = TextOf(a), *textB = TextOf(b);
  if (textA && textB) return *textA == *textB;
  using Equality = std::optional<bool> (*)(const Value&, const Value&);
  constexpr Equality kSameKind[] = {EqualAs<bool>, EqualAs<glm::vec2>, EqualAs<glm::vec3>, EqualAs<Color>,
                                    ReferenceEquals};
  // Each entry gives a verdict only when both values are of its kind, so a bool against a vector
  // falls through to no verdict.
  for (Equality equal : kSameKind)
    if (auto verdict = equal(a, b)) return verdict;
  return std::nullopt;
}

template <class Vector>
std::optional<bool> NearAs(const Value& a, const Value& b, double tolerance) {
  const Vector* first = a.TryGet<Vector>();
  const Vector* second = b.TryGet<Vector>();
  if (!first || !second) return std::nullopt;
  // Each axis is held to the tolerance by itself, not the distance: with 0.5, (0, 0) and (0.5,
  // 0.5) are near although they lie about 0.71 apart.
  for (int axis = 0; axis < Vector::length(); ++axis)
    if (std::abs(double((*first)[axis]) - double((*second)[axis])) > tolerance) return false;
  return true;
}

// A difference of exactly the tolerance still counts as near. A vec2 against a vec3 gets no
// verdict, since both sides must have the same length.
std::optional<bool> Near(const Value& a, const Value& b, double tolerance) {
  double x, y;
  if (AsDouble(a, x) && AsDouble(b, y)) return std::abs(x - y) <= tolerance;
  if (auto verdict = NearAs<glm::vec2>(a, b, tolerance)) return verdict;
  return NearAs<glm::vec3>(a, b, tolerance);
}

std::optional<bool> Ordered(const Value& a, Op op, const Value& b) {
  double x, y;
  if (!AsDouble(a, x) || !AsDouble(b, y)) return std::nullopt;
  switch (op) {
    case Op::Less: return x < y;
    case Op::LessOrEqual: return x <= y;
    case Op::Greater: return x > y;
    // Stands for GreaterOrEqual. Compare handles Equal, NotEqual and Near itself, so a new op
    // needs its own case there or it would be judged as >=.
    default: return x >= y;
  }
}

}  // namespace

Comparison ParseComparison(std::string_view word) {
  constexpr std::array<std::pair<std::string_view, Op>, 6> exact{{
      {"==", Op::Equal},
      {"!=", Op::NotEqual},
      {"<", Op::Less},
      {"<=", Op::LessOrEqual},
      {">", Op::Greater},
      {">=", Op::GreaterOrEqual},
  }};
  for (const auto& [text, op] : exact)
    if (word == text) return {op, 0, std::string(word)};
  if (word == "~") return {Op::Near, 0.001, std::string(word)};
  if (word.starts_with('~')) {
    double tolerance;
    // "~0.05" gives a tolerance of 0.05. A negative, infinite or unreadable one falls through to
    // the throw below.
    if (ParseNumberText(word.substr(1), tolerance) && tolerance >= 0 && std::isfinite(tolerance))
      return {Op::Near, tolerance, std::string(word)};
  }
  throw ScriptError("\"" + std::string(word) + "\" is no comparison (== != < <= > >= ~ ~T)");
}

Verdict Compare(const Value& actual, const Comparison& comparison, const Value& expected) {
  std::optional<bool> holds;
  switch (comparison.op) {
    case Op::Equal: holds = Equals(actual, expected); break;
    case Op::NotEqual:
      holds = Equals(actual, expected);
      // Only a real answer is turned round: values that cannot be compared stay incomparable, so
      // != does not hold for them either.
      if (holds) holds = !*holds;
      break;
    case Op::Near: holds = Near(actual, expected, comparison.tolerance); break;
    default: holds = Ordered(actual, comparison.op, expected); break;
  }
  if (!holds) return Verdict::Incomparable;
  return *holds ? Verdict::Holds : Verdict::Fails;
}

}  // namespace platform
