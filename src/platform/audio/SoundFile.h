#pragma once
// Reads sounds.json: the recipe of every clip by name.
//
//   {"clips": {
//     "jump": {"gain": 0.8, "tones": [
//       {"wave": "square", "seconds": 0.2, "pitch": [300, 900], "envelope": {"attack": 0.01, "release":
//       0.1}}]},
//     "music": {"tempo": 100, "voices": [
//       {"wave": "saw", "lowpass": 500, "gain": 0.4, "notes": "A1:0.5 A1:0.5 C2 | E2:2"}]}}}
//
// A tone: wave (sine, square, triangle, saw, noise), start and seconds, pitch (Hz, or [from, to] for a
// slide), envelope {attack, decay, sustain, release}, gain, lowpass (Hz), vibrato [rate Hz, depth semitones].
// A voice: the same apart from start, seconds and pitch, plus slide (the pitch factor a note ends on) and
// notes (see NoteText.h). Unknown keys and values out of range are errors.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/audio/ClipRecipe.h"

namespace platform {

using ClipRecipes = std::map<std::string, ClipRecipe, std::less<>>;

// False, with "where: what" in `error` (clips.jump.tones[0].wave: ...), when the text is not a sound file.
bool ReadClipRecipes(std::string_view text, ClipRecipes& recipes, std::string& error);

}  // namespace platform
