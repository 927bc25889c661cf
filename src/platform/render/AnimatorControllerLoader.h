#pragma once
// Controller files, assets/animations/<Name>.json:
//
//   {
//     "parameters": {"toAttack": false, "toIdle": false},
//     "initial": "Idle",
//     "states": [
//       {"name": "Idle", "clip": "SpiderIdle", "loop": true},
//       {"name": "Attack", "clip": "SpiderAttack", "loop": true},
//       {"name": "Leap", "clip": "SpiderLeap", "then": "Attack"},
//       {"name": "Gone"}
//     ],
//     "transitions": [
//       {"from": "Idle", "to": "Attack", "when": {"toAttack": true}},
//       {"from": "Attack", "to": "Idle", "when": {"toIdle": true, "toAttack": false}}
//     ]
//   }
//
// "parameters": the bool parameters and their starting values. "states": each has a unique "name", an
// optional "clip" (assets/animations/clips/<clip>.json; none moves nothing), "loop" (default false:
// the clip plays once and holds its last pose) and "then" (a state to go on to once a clip played once
// has ended: it starts at the next animation step). "initial": the state an animator starts in unless its
// own `state` names one; default the first. "transitions": from a state to another once every
// parameter in "when" has its value; a state's transitions are tried in the order written.

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "platform/render/AnimatorController.h"

namespace platform {

class AnimationFileReader;

// The clip of that name, or null (the source reports why).
using ClipSource = std::function<const AnimationClip*(std::string_view name)>;

// Null when anything is wrong, a clip included; the reader then holds every error.
std::unique_ptr<AnimatorController> LoadAnimatorController(AnimationFileReader& reader,
                                                           const nlohmann::json& json,
                                                           const ClipSource& clips);

}  // namespace platform
