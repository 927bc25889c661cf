/*
 * Turns a line of note tokens into Note records. ParseNotes splits the text at white space and
 * hands each token to ParseNote, which cuts off the optional length and passes the name to
 * PitchOfNoteName. That function computes the pitch in equal temperament from a MIDI note number.
 */
#include "platform/audio/NoteText.h"

#include <algorithm>
#include <cmath>

#include "platform/base/NumberText.h"

namespace platform {

namespace {

// Semitones above C, because an octave number changes at C and not at A: B3 is followed by C4.
constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
constexpr float kLongestNoteBeats = 64;

bool ParseBeats(std::string_view text, float& beats) {
  return ParseNumberText(text, beats) && beats > 0 && beats <= kLongestNoteBeats;
}

bool ParseNote(std::string_view token, Note& note) {
  const size_t colon = token.find(':');
  // Without a colon the count is npos and the name is the whole token; the beats then keep their
  // default.
  const std::string_view name = token.substr(0, colon);
  if (colon != std::string_view::npos && !ParseBeats(token.substr(colon + 1), note.beats)) return false;
  if (name == "-") {
    note.pitch = 0;
    return true;
  }
  return PitchOfNoteName(name, note.pitch);
}

}  // namespace

bool PitchOfNoteName(std::string_view name, float& pitch) {
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return false;
  int semitone = kSemitoneOfLetter[name[0] - 'A'];
  size_t octaveAt = 1;
  if (name[1] == '#' || name[1] == 'b') {
    semitone += name[1] == '#' ? 1 : -1;
    octaveAt = 2;
  }
  if (name.size() != octaveAt + 1 || name[octaveAt] < '0' || name[octaveAt] > '8') return false;
  // Octave 4 starts at 60, so A4 is 69. C#3 gives 12 * 4 + 1 = 49, twenty semitones below A4, or
  // about 138.6 Hz. A flat may cross the octave: Cb4 is 59, the same key as B3.
  const int midi = 12 * (name[octaveAt] - '0' + 1) + semitone;
  pitch = 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f);
  return true;
}

bool ParseNotes(std::string_view text, std::vector<Note>& notes, std::string& why) {
  constexpr std::string_view kSpace = " \t\r\n";
  size_t at = text.find_first_not_of(kSpace);
  while (at != std::string_view::npos) {
    // The last token has no space after it; min turns npos into the end of the text.
    const size_t end = std::min(text.find_first_of(kSpace, at), text.size());
    const std::string_view token = text.substr(at, end - at);
    Note note;
    if (token != "|") {
      if (!ParseNote(token, note)) {
        why = "\"" + std::string(token) + "\" is not a note (like A2, C#3:0.5, Eb4:2 or -:1 for a rest)";
        // Notes read before the bad token stay in the caller's list.
        return false;
      }
      notes.push_back(note);
    }
    at = text.find_first_not_of(kSpace, end);
  }
  return true;
}

}  // namespace platform
