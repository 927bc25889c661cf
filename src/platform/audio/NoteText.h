#pragma once
// Notes as musicians write them, one token each: "A2", "C#3:0.5", "Eb4:2", "-:1" (a rest). The number
// after the colon is the length in beats (1 when left out); "|" marks a bar and is skipped.

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/ClipRecipe.h"

namespace platform {

// False, with the offending token in `why`, when a token is not a note.
bool ParseNotes(std::string_view text, std::vector<Note>& notes, std::string& why);

// The pitch in Hz of a note name ("A4" is 440); false for anything else.
bool PitchOfNoteName(std::string_view name, float& pitch);

}  // namespace platform
