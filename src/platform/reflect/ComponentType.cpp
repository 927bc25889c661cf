#include "platform/reflect/ComponentType.h"

#include "platform/object/Component.h"
#include "platform/time/Routine.h"

namespace platform {

int Operation::Match(std::span<const Value> arguments) const {
  if (arguments.size() != parameters.size()) return 0;
  // Starting at 1 keeps 0 free to mean no fit. Two arguments fitting with 2 and 1 score 1 + 2 + 1
  // = 4.
  int score = 1;  // a call without arguments fits
  for (size_t i = 0; i < arguments.size(); ++i) {
    int fit = parameters[i]->Match(arguments[i]);
    if (fit == 0) return 0;
    score += fit;
  }
  return score;
}

std::string Operation::Signature() const {
  std::string text = name + "(";
  for (size_t i = 0; i < parameters.size(); ++i) text += (i ? ", " : "") + parameters[i]->Name();
  return text + ")";
}

ComponentType::ComponentType(std::string name, std::type_index cppType, Factory factory, DataOf dataOf, Caster cast,
                             Rebuilder rebuild)
    : FieldsType(std::move(name), TypeKind::Record),
      cppType_(cppType),
      factory_(factory),
      rebuild_(rebuild),
      dataOf_(dataOf),
      cast_(cast) {
  // Room for the messages a type meets in play, so that the first landing or hit of a run does not grow it.
  messages_.reserve(kMessagesRoom);
}

std::unique_ptr<Component> ComponentType::Create() const { return factory_(); }

void ComponentType::AddOperation(Operation operation) {
  messages_.clear();  // they point into the overload lists, which may move now
  auto& overloads = operations_[operation.name];
  overloads.push_back(std::move(operation));
}

void ComponentType::AddRoutine(std::string name, RoutineFactory factory) {
  // Binding a name again replaces its routine, as routines have no overloads.
  routines_.insert_or_assign(std::move(name), std::move(factory));
}

const std::vector<Operation>* ComponentType::Overloads(std::string_view name) const {
  auto found = operations_.find(name);
  return found == operations_.end() ? nullptr : &found->second;
}

// The pointer returned is good only until another overload of that name is added, since the list
// may then move.
const Operation* ComponentType::FindOperation(std::string_view name, std::span<const Value> arguments) const {
  const auto* overloads = Overloads(name);
  if (!overloads) return nullptr;
  const Operation* best = nullptr;
  int bestScore = 0;
  for (const auto& operation : *overloads) {
    int score = operation.Match(arguments);
    // Strictly greater, so a score of 0 is never chosen and the overload bound first wins a tie.
    if (score > bestScore) {
      best = &operation;
      bestScore = score;
    }
  }
  return best;
}

const Operation* ComponentType::FindAndRememberMessageOperation(MessageName name, const Value& argument) const {
  // A None argument becomes an empty span, so only operations without parameters can take it.
  const std::span<const Value> arguments(&argument, argument.IsNone() ? 0 : 1);
  const Operation* found = FindOperation(name.Text(), arguments);
  const auto* overloads = Overloads(name.Text());
  // Misses are remembered too, as a null operation, so a message the type does not handle skips
  // the lookup next time.
  if (!overloads || ChoiceFollowsKind(*overloads))
    messages_.push_back({name, argument.GetKind(), ArgumentType(argument), found});
  return found;
}

// Enum parameters take names and numbers that name an entry; references take objects holding the
// right component. Every other parameter type fits by the argument's kind (and record type) alone.
bool ComponentType::ChoiceFollowsKind(const std::vector<Operation>& overloads) const {
  for (const Operation& operation : overloads)
    for (const TypeDesc* parameter : operation.parameters) {
      // One such parameter in any overload rules out remembering for the whole name: two strings
      // share a kind, yet only one may name an enum entry.
      const TypeKind kind = parameter->Kind();
      if (kind == TypeKind::Enum || kind == TypeKind::ObjectRef || kind == TypeKind::ComponentRef) return false;
    }
  return true;
}

const ComponentType::RoutineFactory* ComponentType::FindRoutine(std::string_view name) const {
  auto found = routines_.find(name);
  return found == routines_.end() ? nullptr : &found->second;
}

}  // namespace platform
