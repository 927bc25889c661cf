#pragma once
// What sounds.json says a clip is made of: an effect is a few tones mixed; a track is voices playing notes
// at a tempo, looped. Plain records; the synthesiser turns them into samples.

#include <string>
#include <variant>
#include <vector>

namespace platform {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// In seconds, inside the tone's own length: the release is its last part.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.0f;
  float sustain = 1.0f;  // level held after the decay
  float release = 0.05f;
};

// One oscillator sounding for `seconds`. For noise the pitch is how often a new random value is drawn
// (low: rumble, high: hiss); 0 draws one every sample.
struct Tone {
  Waveform wave = Waveform::Sine;
  float start = 0;  // seconds into the clip
  float seconds = 0.1f;
  float pitchFrom = 440;
  float pitchTo = 440;  // slid exponentially from pitchFrom
  Envelope envelope;
  float gain = 1;
  float lowpass = 0;       // cut-off in Hz; 0 for none
  float vibratoRate = 0;   // Hz
  float vibratoDepth = 0;  // semitones
};

struct Effect {
  std::vector<Tone> tones;
};

struct Note {
  float pitch = 0;  // Hz; 0 is a rest
  float beats = 1;
};

// An instrument playing its notes over and over until the track ends. Each note is a Tone of the note's
// length whose pitch slides to `slide` times the note's pitch.
struct Voice {
  Tone instrument;
  float slide = 1;
  std::vector<Note> notes;

  float Beats() const {
    float beats = 0;
    for (const Note& note : notes) beats += note.beats;
    return beats;
  }
};

// As long as its longest voice. Every note ends within its own length, so the track loops without a seam.
struct Track {
  float tempo = 120;  // beats a minute
  std::vector<Voice> voices;
};

struct ClipRecipe {
  float gain = 1;
  std::variant<Effect, Track> body;
};

}  // namespace platform
