#pragma once
// AnimatorController: the states an animator can be in (each a clip, looping, held at its end or followed
// by another state), its
// bool parameters with their defaults, and the transitions that the parameters trigger. Read from
// assets/animations/<Name>.json (see AnimatorControllerLoader.h), shared by every animator naming it.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct AnimationClip;

struct AnimatorController {
  struct Parameter {
    std::string name;
    bool value;
  };
  // Holds when the parameter at `parameter` (an index into `parameters`) has `value`.
  struct Condition {
    size_t parameter;
    bool value;
  };
  // To the state at index `to` once every condition holds.
  struct Transition {
    size_t to;
    std::vector<Condition> conditions;
  };
  static constexpr size_t kNoState = static_cast<size_t>(-1);
  struct State {
    std::string name;
    const AnimationClip* clip;  // null: the state moves nothing
    bool loop;
    std::vector<Transition> transitions;  // tried in order; the first that holds is taken
    size_t then = kNoState;  // the state that follows once a clip played once has ended
  };

  std::string file;  // for errors: "animations/PlayerBody.json"
  std::vector<Parameter> parameters;
  std::vector<State> states;  // at least one
  size_t initialState = 0;

  const State* FindState(std::string_view name) const;
};

}  // namespace platform
