/*
 * Turns the text of a path into one PropertyPlace in two passes. SplitPath first cuts the whole
 * text into steps, so a malformed path fails before any object is looked at. Walk::From then
 * follows the steps with a cursor that is either a scene object or a typed slot (a type and a data
 * pointer); a reference moves the cursor to another object or into another component's data. The
 * last step yields the place, and AxisOf settles a trailing x, y or z. A misfit in either pass
 * throws PropertyError.
 */
#include "platform/reflect/PropertyPath.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/NumberText.h"
#include "platform/reflect/PropertyError.h"
#include "platform/object/Component.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/Registry.h"

namespace platform {

namespace {

// The views point into the caller's path, which has to outlive the steps; the PropertyPlace that
// comes out keeps none of them.
struct Step {
  std::string_view name;  // empty for an index
  size_t index = 0;
  std::string_view walked;  // the path up to and including this step, for messages
};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string StepText(const Step& step) {
  return Quoted(step.name.empty() ? "[" + std::to_string(step.index) + "]" : std::string(step.name));
}

// No property a script reads is nearly this deep; a longer path only walks round a cycle of references.
constexpr size_t kMostSteps = 256;

// "EnemySpawner.activeEnemies[0].health" -> EnemySpawner, activeEnemies, [0], health
std::vector<Step> SplitPath(std::string_view path) {
  std::vector<Step> steps;
  size_t at = 0;
  while (at < path.size()) {
    // Tested before a step is added, so 256 steps pass and the 257th throws.
    if (steps.size() == kMostSteps)
      throw PropertyError("a property path has more than " + std::to_string(kMostSteps) + " steps");
    // A bracket is an index only after some step. In "[0].x" the first one falls through to the
    // name branch, which finds no name before it and throws.
    if (path[at] == '[' && !steps.empty()) {
      // In "EnemySpawner.activeEnemies[0].health" the brackets are at 26 and 28, so the digits are
      // "0" and the scan goes on at 29, the dot.
      const size_t close = path.find(']', at);
      if (close == std::string_view::npos) throw PropertyError("a \"[\" is not closed in " + Quoted(path));
      const std::string_view digits = path.substr(at + 1, close - at - 1);
      Step step{{}, 0, path.substr(0, close + 1)};
      if (!ParseNumberText(digits, step.index))
        throw PropertyError(Quoted(path.substr(at, close + 1 - at)) + " is not a list index");
      steps.push_back(step);
      at = close + 1;
      continue;
    }
    // The increment also steps over the dot, so a path that ends in one leaves an empty name and
    // throws below.
    if (!steps.empty() && path[at++] != '.')
      throw PropertyError("expected \".\" or \"[\" after " + Quoted(steps.back().walked));
    const size_t end = std::min(path.find_first_of(".[", at), path.size());
    if (end == at) throw PropertyError("a name is missing in " + Quoted(path));
    steps.push_back({path.substr(at, end - at), 0, path.substr(0, end)});
    at = end;
  }
  if (steps.empty()) throw PropertyError("a property is missing");
  return steps;
}

// The walk goes step by step in one loop: a path through a cycle of references
// (GameController.menuManager.game.menuManager...) is as long as it is written, and its messages are
// made only when one is thrown.
class Walk {
 public:
  explicit Walk(std::string_view path) : steps_(SplitPath(path)) {}

  PropertyPlace From(SceneObject& start) const {
    SceneObject* object = &start;  // where the step at `at` names an object property or a component type
    const TypeDesc* type = nullptr;  // else the slot the walk is at
    void* data = nullptr;
    for (size_t at = 0;;) {
      if (object) {
        // This step exists: SplitPath gives at least one, and `object` is set again only after the
        // end test below.
        const Step& step = steps_[at];
        PropertyPlace::ObjectProperty property;
        // Object properties are tried first, so they hide a component type of the same name.
        if (PropertyPlace::ParseObjectProperty(step.name, property))
          return AxisOf(PropertyPlace::Of(*object, property), at + 1);
        const ComponentType* componentType = Registry::Instance().FindComponent(step.name);
        if (!componentType) throw PropertyError(Quoted(step.name) + " is neither an object property nor a component type");
        Component* component = object->GetComponent(*componentType);
        if (!component) throw PropertyError(object->Path() + " has no " + componentType->Name());
        if (at + 1 == steps_.size())
          throw PropertyError(componentType->Name() + " is a component; name one of its fields: " +
                            componentType->Name() + ".field");
        type = componentType;
        data = componentType->Data(*component);
        object = nullptr;
        ++at;
        continue;
      }
      if (at == steps_.size()) return PropertyPlace::Slot(*type, data);
      const Step& step = steps_[at];
      if (step.name.empty()) {
        if (type->Kind() != TypeKind::List) throw PropertyError(Walked(at) + " is not a list");
        const size_t count = type->Count(data);
        if (step.index >= count)
          throw PropertyError(Walked(at) + " has " + std::to_string(count) + " elements, so no [" +
                            std::to_string(step.index) + "]");
        // The address has to come first: ElementAt is asked of the list's type, which the next
        // line replaces.
        data = type->ElementAt(data, step.index);
        type = type->ElementType();
        ++at;
        continue;
      }
      if (type->Kind() == TypeKind::List && step.name == "count")
        return AxisOf(PropertyPlace::Count(*type, data), at + 1);
      if (type->Fields()) {
        if (const FieldDesc* field = type->FindField(step.name)) {
          data = field->address(data);
          type = field->type;
        } else {
          // Reached only when no bound field has the name, so bound fields win over entries held
          // in the data.
          const TypeDesc::Entry entry = type->FindEntry(data, step.name);
          if (!entry.address) throw PropertyError(type->Name() + " has no field " + Quoted(step.name));
          data = entry.address;
          type = entry.type;
        }
        ++at;
        continue;
      }
      switch (type->Kind()) {
        // A reference uses up no step: `at` stays for both kinds, and the same step is read again
        // against the target.
        case TypeKind::ObjectRef: object = static_cast<SceneObject*>(Target(*type, data, at)); break;
        case TypeKind::ComponentRef: {
          auto& component = *static_cast<Component*>(Target(*type, data, at));
          // Taken from the target rather than from the reference's declared type, so the fields of
          // a derived component can be reached too.
          type = &component.Type();
          data = component.Type().Data(component);
          break;
        }
        case TypeKind::Vec2:
        // The current step is itself the axis, hence `at` here and at + 1 where the step named the
        // property or the count.
        case TypeKind::Vec3: return AxisOf(PropertyPlace::Slot(*type, data), at);
        default: throw PropertyError(Walked(at) + " is a " + type->Name() + ", which has no " + StepText(step));
      }
    }
  }

 private:
  // The path up to the step before `at`, quoted.
  std::string Walked(size_t at) const { return Quoted(steps_[at - 1].walked); }

  Tracked* Target(const TypeDesc& type, const void* slot, size_t at) const {
    Tracked* target = static_cast<const RefType&>(type).Target(slot);
    if (!target) throw PropertyError(Walked(at) + " is null");
    return target;
  }

  // The place itself at the path's end, else the axis the last step names.
  PropertyPlace AxisOf(const PropertyPlace& whole, size_t at) const {
    if (at == steps_.size()) return whole;
    // For position.y `at` is 1, the axes are "xyz" and 'y' is found at 1. A Vec2 leaves "xy", so z
    // fails; a count or a name leaves no axes, so any further step fails.
    const std::string_view axes = std::string_view("xyz").substr(0, static_cast<size_t>(whole.Dimensions()));
    const Step& step = steps_[at];
    const size_t axis = step.name.size() == 1 ? axes.find(step.name[0]) : std::string_view::npos;
    if (axis == std::string_view::npos) throw PropertyError(Walked(at) + " has no " + StepText(step));
    if (at + 1 != steps_.size())
      throw PropertyError(Quoted(step.walked) + " is a number, which has no " + StepText(steps_[at + 1]));
    return whole.Axis(static_cast<int>(axis));
  }

  std::vector<Step> steps_;
};

}  // namespace

PropertyPlace FindProperty(SceneObject& object, std::string_view path) {
  return Walk(path).From(object);
}

}  // namespace platform
