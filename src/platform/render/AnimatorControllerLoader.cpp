/*
 * Fills an AnimatorController from parsed JSON, turning the names that link states and parameters
 * into indices. Order matters: parameters come first because conditions look them up, and the
 * states are in place before "then", "initial" and the transitions refer to them. Errors gather in
 * the shared reader while reading goes on, so one load can report several, and a failed load drops
 * the half-built controller at the end.
 */
#include "platform/render/AnimatorControllerLoader.h"

#include <algorithm>

#include "platform/render/AnimationFileReader.h"

namespace platform {

namespace {

// The index of the state `name`, with an error naming `member` when there is none.
bool FindStateIndex(AnimationFileReader& reader, const AnimatorController& controller,
                    const std::string& name, const char* member, size_t& index) {
  // Counts in the caller's own variable, so after a miss `index` is left at the number of states,
  // out of range. That does no harm because the reported failure keeps the controller from being
  // returned.
  for (index = 0; index < controller.states.size(); ++index)
    if (controller.states[index].name == name) return true;
  reader.EnterField(member);
  reader.Fail("no state \"" + name + "\"");
  reader.Leave();
  return false;
}

void ReadParameters(AnimationFileReader& reader, const nlohmann::json& json, AnimatorController& controller) {
  const auto found = json.find("parameters");
  if (found == json.end()) return;
  reader.EnterField("parameters");
  if (reader.ExpectObject(*found)) {
    for (const auto& [name, value] : found->items()) {
      AnimatorController::Parameter parameter{name, false};
      reader.EnterField(name);
      // A parameter with an unreadable value is not added, so a condition that uses it is reported
      // as well.
      if (reader.Read(value, parameter.value)) controller.parameters.push_back(std::move(parameter));
      reader.Leave();
    }
  }
  reader.Leave();
}

void ReadState(AnimationFileReader& reader, const nlohmann::json& json, const ClipSource& clips,
               AnimatorController& controller) {
  if (!reader.ExpectObject(json)) return;
  AnimatorController::State state{"", nullptr, false, {}, AnimatorController::kNoState};
  std::string clipName;
  if (!reader.ReadMember(json, "name", state.name, true) ||
      !reader.ReadMember(json, "clip", clipName, false) ||
      !reader.ReadMember(json, "loop", state.loop, false))
    return;
  // The new state is not in the list yet, so this finds only earlier ones with its name.
  if (controller.FindState(state.name)) return reader.Fail("a second state named \"" + state.name + "\"");
  if (!clipName.empty()) {
    state.clip = clips(clipName);
    // A failed clip does not end the read: the state is still added below, so links to its name
    // cause no further errors.
    if (!state.clip) {
      reader.EnterField("clip");
      reader.Fail("clip \"" + clipName + "\" is missing or broken");
      reader.Leave();
    }
  }
  controller.states.push_back(std::move(state));
}

// "then" may name a state further down the list, so it is read once every state is; each state of
// `states` was read from the entry of the same index.
void ReadThen(AnimationFileReader& reader, const nlohmann::json& states, AnimatorController& controller) {
  // Relies on no entry having been skipped: ReadState returns early without adding a state when a
  // member is wrong, which would shift the later indices. The caller therefore runs this only
  // while the reader has no errors.
  reader.EnterField("states");
  for (size_t i = 0; i < controller.states.size(); ++i) {
    std::string then;
    reader.EnterIndex(i);
    if (reader.ReadMember(states[i], "then", then, false) && !then.empty())
      FindStateIndex(reader, controller, then, "then", controller.states[i].then);
    reader.Leave();
  }
  reader.Leave();
}

void ReadConditions(AnimationFileReader& reader, const nlohmann::json& json,
                    const AnimatorController& controller, AnimatorController::Transition& transition) {
  const auto found = json.find("when");
  // An empty "when" is refused because a transition without conditions would hold at once.
  if (found == json.end() || !found->is_object() || found->empty())
    return reader.Fail("a transition needs \"when\": {\"parameter\": true or false, ...}");
  reader.EnterField("when");
  for (const auto& item : found->items()) {
    const std::string& name = item.key();
    const auto& value = item.value();
    reader.EnterField(name);
    const auto& parameters = controller.parameters;
    const auto declared =
        std::find_if(parameters.begin(), parameters.end(), [&](const auto& p) { return p.name == name; });
    // The distance from the start is the index: with parameters toAttack and toIdle, toIdle gives
    // 1. For an undeclared name it equals the list's size, and the condition is then not added.
    AnimatorController::Condition condition{static_cast<size_t>(declared - parameters.begin()), false};
    if (declared == parameters.end())
      reader.Fail("not a parameter of this controller");
    else if (reader.Read(value, condition.value))
      transition.conditions.push_back(condition);
    reader.Leave();
  }
  reader.Leave();
}

void ReadTransition(AnimationFileReader& reader, const nlohmann::json& json, AnimatorController& controller) {
  if (!reader.ExpectObject(json)) return;
  std::string from, to;
  size_t fromIndex = 0;
  AnimatorController::Transition transition{0, {}};
  // Stops at the first problem, so a wrong "from" hides a wrong "to" until it is corrected.
  if (!reader.ReadMember(json, "from", from, true) || !reader.ReadMember(json, "to", to, true) ||
      !FindStateIndex(reader, controller, from, "from", fromIndex) ||
      !FindStateIndex(reader, controller, to, "to", transition.to))
    return;
  ReadConditions(reader, json, controller, transition);
  controller.states[fromIndex].transitions.push_back(std::move(transition));
}

}  // namespace

std::unique_ptr<AnimatorController> LoadAnimatorController(AnimationFileReader& reader,
                                                           const nlohmann::json& json,
                                                           const ClipSource& clips) {
  if (!reader.ExpectObject(json)) return nullptr;
  auto controller = std::make_unique<AnimatorController>();
  controller->file = reader.File();
  ReadParameters(reader, json, *controller);
  reader.ReadListMember(json, "states",
                        [&](const nlohmann::json& state) { ReadState(reader, state, clips, *controller); });
  // Stays quiet when an error is already recorded, since the list may be empty only because its
  // entries failed.
  if (controller->states.empty() && !reader.Failed()) reader.Fail("a controller needs at least one state");
  // at() would throw without the key, but having no states has been recorded as a failure by now,
  // so the key exists here.
  if (!reader.Failed()) ReadThen(reader, json.at("states"), *controller);
  // Without "initial" the index keeps its default of 0, the first state.
  std::string initial;
  if (reader.ReadMember(json, "initial", initial, false) && !initial.empty())
    FindStateIndex(reader, *controller, initial, "initial", controller->initialState);
  reader.ReadListMember(json, "transitions", [&](const nlohmann::json& transition) {
    ReadTransition(reader, transition, *controller);
  });
  if (reader.Failed()) return nullptr;
  return controller;
}

}  // namespace platform
