/*
 * Checks the samples made from clip recipes by measuring them: length, loudness in a stretch of
 * time, and pitch by counting zero crossings. Most tests build a recipe in code from a plain tone
 * and change the one property they are about. The last one reads the game's own sounds.json
 * instead, so its counts must follow that file. Positions are fractions of the sample rate, which
 * keeps the tests independent of its value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/base/BuildSettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundFile.h"
#include "platform/audio/Synthesizer.h"

namespace {

using platform::AudioClip;
using platform::ClipRecipe;
using platform::Tone;
using platform::Waveform;

constexpr size_t kRate = AudioClip::kSampleRate;

ClipRecipe EffectOf(std::vector<Tone> tones) { return {1, platform::Effect{std::move(tones)}}; }

// The envelope holds full level from start to end, so pitch and timing can be measured without
// fades. Tests that need another shape replace it.
Tone Sine(float seconds, float from, float to) {
  Tone tone;
  tone.seconds = seconds;
  tone.pitchFrom = from;
  tone.pitchTo = to;
  tone.envelope = {0, 0, 1, 0};
  tone.gain = 0.5f;
  return tone;
}

// Upward zero crossings a second, over [from, to) in samples.
float CrossingsPerSecond(const std::vector<float>& samples, size_t from, size_t to) {
  int crossings = 0;
  for (size_t i = from + 1; i < to; ++i) crossings += samples[i - 1] < 0 && samples[i] >= 0;
  return static_cast<float>(crossings) * kRate / static_cast<float>(to - from);
}

TEST(SynthesizerTest, AnEffectLastsUntilItsLatestToneEndsAndEachToneStartsOnTime) {
  Tone late = Sine(0.25f, 300, 300);
  late.start = 0.5f;
  const auto samples = platform::Synthesize(EffectOf({Sine(0.1f, 300, 300), late}));
  EXPECT_EQ(samples.size(), platform::SampleCount(EffectOf({Sine(0.1f, 300, 300), late})));
  // The later tone starts at 0.5 s and lasts 0.25 s, so the effect ends at three quarters of a
  // second.
  EXPECT_EQ(samples.size(), 3 * kRate / 4);
  const auto loudest = [&](size_t from, size_t to) {
    float peak = 0;
    for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
  };
  EXPECT_GT(loudest(0, kRate / 10), 0.3f);
  // Begins one sample late to leave room for rounding at the first tone's end.
  EXPECT_EQ(loudest(kRate / 10 + 1, kRate / 2), 0.0f);  // the gap between the tones is silent
  EXPECT_GT(loudest(kRate / 2, 3 * kRate / 4), 0.3f);
}

TEST(SynthesizerTest, PitchSlidesFromTheFirstToTheSecondPitch) {
  const auto samples = platform::Synthesize(EffectOf({Sine(1, 200, 800)}));
  // The expected values are the middles of the two stretches when pitch moves by equal ratios: 200
  // * 4^0.05 is about 214 and 200 * 4^0.95 about 746. The tolerances would also admit a straight
  // slide's 230 and 770.
  EXPECT_NEAR(CrossingsPerSecond(samples, 0, kRate / 10), 215, 20);
  EXPECT_NEAR(CrossingsPerSecond(samples, kRate * 9 / 10, kRate), 750, 50);
}

TEST(SynthesizerTest, TheEnvelopeRisesFromSilenceAndReleasesToSilence) {
  Tone tone = Sine(0.5f, 440, 440);
  tone.envelope = {0.1f, 0.1f, 0.5f, 0.1f};
  const auto samples = platform::Synthesize(EffectOf({tone}));
  const auto peakAround = [&](float seconds) {
    const size_t at = static_cast<size_t>(seconds * kRate);
    float peak = 0;
    // The window of 5 ms holds about two periods of 440 Hz, so it contains a peak whatever the
    // phase.
    for (size_t i = at; i < at + kRate / 200; ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
  };
  EXPECT_LT(peakAround(0.0f), 0.05f);
  EXPECT_GT(peakAround(0.1f), peakAround(0.3f));  // the top of the attack, above the sustain
  // Sustain 0.5 times gain 0.5 is 0.25; the expected level takes it through tanh, the soft limit
  // on the mix, which gives about 0.245.
  EXPECT_NEAR(peakAround(0.3f), std::tanh(0.25f), 0.02f);
  EXPECT_LT(std::abs(samples.back()), 0.01f);
}

TEST(SynthesizerTest, LoudMixesStayWithinFullScale) {
  Tone loud = Sine(0.2f, 100, 100);
  loud.gain = 4;
  loud.wave = Waveform::Square;
  // Three square waves of gain 4 in step add up to 12, far beyond full scale.
  const auto samples = platform::Synthesize(EffectOf({loud, loud, loud}));
  EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return s >= -1 && s <= 1; }));
}

TEST(SynthesizerTest, ATrackLastsItsLongestVoiceAndShorterVoicesRepeat) {
  platform::Voice silence;
  // A single rest of four beats: it makes no sound but sets the length of the track.
  silence.notes = {{0, 4}};
  platform::Voice tick;
  tick.instrument.wave = Waveform::Noise;
  tick.instrument.envelope = {0, 0, 1, 0};
  // This voice is one beat long, so it has to repeat four times to fill the track.
  tick.notes = {{0, 0.5f}, {8000, 0.5f}};  // a rest, then a tick, each beat
  const auto samples = platform::Synthesize({1, platform::Track{120, {silence, tick}}});
  ASSERT_EQ(samples.size(), 2 * kRate);  // 4 beats at 120 a minute
  for (int beat = 0; beat < 4; ++beat) {
    const size_t start = static_cast<size_t>(beat) * kRate / 2;
    // A beat is half a second: its first quarter second is the rest, the second the tick. The two
    // samples are taken from the middle of each part.
    EXPECT_EQ(samples[start + kRate / 8], 0.0f) << "beat " << beat;
    EXPECT_NE(samples[start + kRate * 3 / 8], 0.0f) << "beat " << beat;
  }
}

TEST(SynthesizerTest, TheSameRecipeGivesTheSameSamples) {
  Tone noise = Sine(0.2f, 0, 0);
  noise.wave = Waveform::Noise;
  // Noise is the case that could differ, so its generator must not carry state from one call to
  // the next.
  EXPECT_EQ(platform::Synthesize(EffectOf({noise})), platform::Synthesize(EffectOf({noise})));
}

TEST(SynthesizerTest, TheGameHasFourteenDistinctEffectsAndAMusicLoop) {
  std::ifstream file(std::filesystem::path(platform::BuildSettings::kDefaultAssetRoot) / "sounds.json");
  std::stringstream text;
  text << file.rdbuf();
  platform::ClipRecipes recipes;
  std::string error;
  ASSERT_TRUE(platform::ReadClipRecipes(text.str(), recipes, error)) << error;
  // Holds whole sample lists, so two effects that sound exactly alike count once and the total
  // falls below 14.
  std::set<std::vector<float>> effects;
  int tracks = 0;
  for (const auto& [name, recipe] : recipes) {
    if (std::holds_alternative<platform::Track>(recipe.body)) {
      ++tracks;
      continue;
    }
    const auto samples = platform::Synthesize(recipe);
    EXPECT_GT(*std::max_element(samples.begin(), samples.end()), 0.1f) << name << " is nearly silent";
    effects.insert(samples);
  }
  EXPECT_EQ(effects.size(), 14u);
  EXPECT_EQ(tracks, 1);
}

}  // namespace
