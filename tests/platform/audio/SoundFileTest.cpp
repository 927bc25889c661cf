/*
 * Checks the reading of sounds: first note texts such as "C#3:0.5", then whole JSON files with
 * effects made of tones and tracks made of voices. Good input is compared value by value with the
 * parsed recipes. Bad input must return false with a message that points to the place, and leave
 * the caller's recipes as they were.
 */
#include <gtest/gtest.h>

#include "platform/audio/NoteText.h"
#include "platform/audio/SoundFile.h"

namespace {

using platform::ClipRecipes;

TEST(NoteTextTest, NotesReadAsPitchAndBeats) {
  std::vector<platform::Note> notes;
  std::string why;
  // The bar only separates for the eye and gives no note, so four notes come out. A note without a
  // length lasts one beat.
  ASSERT_TRUE(platform::ParseNotes("A4 C#3:0.5 | Eb4:2 -:1.5", notes, why)) << why;
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_FLOAT_EQ(notes[0].pitch, 440.0f);
  EXPECT_FLOAT_EQ(notes[0].beats, 1.0f);
  // Pitches are equal-tempered from A4: C#3 lies 20 semitones below, and 440 * 2^(-20/12) is about
  // 138.59.
  EXPECT_NEAR(notes[1].pitch, 138.59f, 0.01f);
  EXPECT_FLOAT_EQ(notes[1].beats, 0.5f);
  EXPECT_NEAR(notes[2].pitch, 311.13f, 0.01f);
  EXPECT_EQ(notes[3].pitch, 0.0f);  // a rest
  EXPECT_FLOAT_EQ(notes[3].beats, 1.5f);

  // Among these are a letter that is no note, notes without an octave, lengths of zero or nothing,
  // and two accidentals at once. The message must quote the offending text.
  for (const char* bad : {"H2", "A9", "A", "A4:0", "A4:x", "A4:", "Cb", "A#b4"}) {
    notes.clear();
    EXPECT_FALSE(platform::ParseNotes(bad, notes, why)) << bad;
    EXPECT_NE(why.find(bad), std::string::npos) << why;
  }
}

TEST(SoundFileTest, EffectsAndTracksReadWithTheirValues) {
  ClipRecipes recipes;
  std::string error;
  ASSERT_TRUE(platform::ReadClipRecipes(R"({"clips": {
      "zap": {"gain": 0.5, "tones": [{"wave": "square", "start": 0.1, "seconds": 0.2, "pitch": [300, 900],
                                      "envelope": {"attack": 0.01, "sustain": 0.5}, "vibrato": [6, 1]}]},
      "hiss": {"tones": [{"wave": "noise", "seconds": 0.1}]},
      "loop": {"tempo": 120, "voices": [{"wave": "saw", "slide": 0.5, "notes": "A2:2 -:2"}]}}})",
                                        recipes, error))
      << error;
  const auto& zap = std::get<platform::Effect>(recipes.at("zap").body).tones.at(0);
  EXPECT_EQ(recipes.at("zap").gain, 0.5f);
  EXPECT_EQ(zap.wave, platform::Waveform::Square);
  EXPECT_EQ(zap.start, 0.1f);
  EXPECT_EQ(zap.pitchFrom, 300.0f);
  EXPECT_EQ(zap.pitchTo, 900.0f);
  EXPECT_EQ(zap.envelope.sustain, 0.5f);
  // The file leaves release out, so it keeps the default. Comparing with a fresh Envelope lets
  // that default change without breaking the test.
  EXPECT_EQ(zap.envelope.release, platform::Envelope{}.release);
  // Of the pair [6, 1] the second number is the depth.
  EXPECT_EQ(zap.vibratoDepth, 1.0f);
  // Noise without a pitch draws a new value every sample.
  EXPECT_EQ(std::get<platform::Effect>(recipes.at("hiss").body).tones.at(0).pitchFrom, 0.0f);
  const auto& loop = std::get<platform::Track>(recipes.at("loop").body);
  EXPECT_EQ(loop.tempo, 120.0f);
  EXPECT_EQ(loop.voices.at(0).slide, 0.5f);
  // Rests count towards a voice's length: two beats of A2 and two of silence.
  EXPECT_EQ(loop.voices.at(0).Beats(), 4.0f);
}

TEST(SoundFileTest, ABrokenFileNamesWhereAndWhatAndGivesNoClips) {
  struct Case {
    const char* text;
    const char* error;
  };
  // In the first case clip a is valid, yet b spoils the whole file. A clip holds either tones or
  // tempo and voices, not a mix. The length limit counts time: 128 beats at 20 a minute are 384 s,
  // over the 120 allowed.
  const Case cases[] = {
      {R"({"clips": {"a": {"tones": [{"wave": "sine", "seconds": 0.1}]}, "b": 3}})",
       "clips.b: expected an object"},
      {R"({"clips": {"a": {"tones": [{"wave": "flute", "seconds": 0.1}]}}})",
       "clips.a.tones[0].wave: \"flute\""},
      {R"({"clips": {"a": {"tones": [{"wave": "sine"}]}}})", "clips.a.tones[0]: needs \"seconds\""},
      {R"({"clips": {"a": {"tones": [{"wave": "sine", "seconds": 0.1, "pitch": 30000}]}}})",
       "clips.a.tones[0].pitch: 30000 is outside"},
      {R"({"clips": {"a": {"tones": [{"wave": "sine", "seconds": 0.1, "pitch": [1, 2, 3]}]}}})",
       "clips.a.tones[0].pitch: expected a number or [from, to]"},
      {R"({"clips": {"a": {"tones": [{"wave": "sine", "seconds": 0.1, "volume": 1}]}}})",
       "clips.a.tones[0]: unknown key \"volume\""},
      {R"({"clips": {"a": {"tones": []}}})", "clips.a.tones: expected a list of at least one"},
      {R"({"clips": {"a": {"tones": [{"wave": "sine", "seconds": 0.1}], "tempo": 90}}})",
       "clips.a: needs either \"tones\""},
      {R"({"clips": {"a": {"tempo": 90, "voices": [{"wave": "saw", "notes": "A2 Q2"}]}}})",
       "clips.a.voices[0].notes: \"Q2\" is not a note"},
      {R"({"clips": {"a": {"tempo": 20, "voices": [{"wave": "saw", "notes": "A2:64 A2:64"}]}}})",
       "clips.a: is longer than 120 seconds"},
      {R"({"sounds": {}})", "top level: unknown key \"sounds\""},
      {R"({"clips": )", "not valid JSON"},
      {R"({"clips": {"a": {"gain": 1e999}}})", "not valid JSON"},  // a number beyond a double
  };
  for (const auto& c : cases) {
    // Starts with one entry, so a failed read that added or cleared clips would change the size.
    ClipRecipes recipes{{"kept", {}}};
    std::string error;
    EXPECT_FALSE(platform::ReadClipRecipes(c.text, recipes, error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error;
    EXPECT_EQ(recipes.size(), 1u) << "a failed read changes nothing: " << c.text;
  }
}

}  // namespace
