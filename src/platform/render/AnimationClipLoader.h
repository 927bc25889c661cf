#pragma once
// Clip files, assets/animations/clips/<Name>.json:
//
//   {
//     "length": 0.8,
//     "tracks": [
//       {"path": "", "property": "scale", "keys": [[0, [1, 1, 1]], [0.4, [1, 1.05, 1]], [0.8, [1, 1, 1]]]},
//       {"path": "Hand/Tip", "property": "active", "keys": [[0, false], [0.2, true]]}
//     ],
//     "events": [{"time": 0.4, "message": "PlaySound", "argument": "PLAYER_JUMP"},
//                {"time": 0.6, "path": "Jaw", "message": "Shooter.Fire"}]
//   }
//
// "path": child names from the animator's object down ("" is that object). "property" and its values:
//   position, scale   [x, y, z], local
//   rotation          degrees about z (it sets the whole local rotation)
//   rendererColor     the ShapeRenderer's material colour: [r, g, b], [r, g, b, a] or "#rrggbb(aa)"
//   imageColor        the Image's colour, written the same way
//   active            true or false; it steps at each key, the others interpolate linearly
// "keys" are [time, value] pairs (seconds from the clip's start). An "event" runs each time playback
// passes its time, exactly once per pass, with its optional "argument" (a bool, number or string), on
// the object at its optional "path" (as a track's; "" by default): a plain "message" is a named message
// to every component there, "Type.Operation" calls that operation of that object's component of that
// type. Disabled animators and inactive objects do not play, so their events do not run. "length" is
// optional and defaults to the last key or event time; a looping state repeats it.

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "platform/render/AnimationClip.h"

namespace platform {

class AnimationFileReader;

// Null when anything is wrong; the reader then holds every error.
std::unique_ptr<AnimationClip> LoadAnimationClip(AnimationFileReader& reader, const nlohmann::json& json);

}  // namespace platform
