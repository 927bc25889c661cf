/*
 * Renders a clip recipe into one buffer of float samples. Synthesize picks the Render that fits
 * the recipe's body; it sizes a zeroed buffer from SecondsOf and lets AddTone mix each tone in, so
 * overlapping tones add up. A Track is first unrolled into one Tone per sounding note. Gain and
 * the tanh ceiling come last, over the finished mix. SampleCount relies on Render sizing its
 * buffer with the same SamplesOf(SecondsOf(body)), so the two must change together.
 */
#include "platform/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/audio/AudioClip.h"

namespace platform {

namespace {

constexpr float kSampleRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

size_t SamplesOf(float seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

// Tiny and repeatable; noise needs no better.
class NoiseSource {
 public:
  // The low bit is forced on because a zero state would stay zero through the shifts and xors in
  // Next.
  explicit NoiseSource(std::uint32_t seed) : state_(seed | 1u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

// The strict comparisons skip an attack or decay of zero length, so neither divides by zero. The
// release scales whatever level the tone has reached: with a release of 0.1 s in a tone of 0.2 s,
// the level at 0.15 s is halved.
float EnvelopeAt(const Envelope& envelope, float t, float length) {
  float level = envelope.sustain;
  if (t < envelope.attack)
    level = t / envelope.attack;
  else if (t < envelope.attack + envelope.decay)
    level = 1 - (1 - envelope.sustain) * (t - envelope.attack) / envelope.decay;
  const float untilEnd = length - t;
  if (untilEnd < envelope.release) level *= std::max(0.0f, untilEnd) / envelope.release;
  return level;
}

float WaveAt(Waveform wave, float phase) {
  switch (wave) {
    case Waveform::Sine:
      return std::sin(kTwoPi * phase);
    case Waveform::Square:
      return phase < 0.5f ? 1.0f : -1.0f;
    case Waveform::Triangle:
      return 4 * std::abs(phase - 0.5f) - 1;
    case Waveform::Saw:
      return 2 * phase - 1;
    case Waveform::Noise:
      break;
  }
  return 0;
}

// Adds the tone into `out` from sample `at` on, with its pitch sliding from `from` to `to` Hz.
void AddTone(const Tone& tone, float from, float to, size_t at, std::uint32_t seed, std::vector<float>& out) {
  // At least one sample, because the slide below divides by the length.
  const size_t length = std::max<size_t>(1, SamplesOf(tone.seconds));
  const size_t count = std::min(length, out.size() - std::min(at, out.size()));  // the clip's end cuts it
  // A constant factor per sample makes the slide even in musical intervals: from 300 to 900 Hz the
  // factors multiply up to 3 over the full length, even if the clip's end cuts the tone.
  const float slidePerSample =
      from > 0 && to > 0 ? std::pow(to / from, 1.0f / static_cast<float>(length)) : 1;
  // One-pole filter coefficient; 1 lets the raw wave through unchanged.
  const float lowpass = tone.lowpass > 0 ? 1 - std::exp(-kTwoPi * tone.lowpass / kSampleRate) : 1;
  NoiseSource noise(seed);
  float noiseValue = noise.Next();
  float pitch = from;
  float phase = 0;
  float filtered = 0;
  for (size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    // The depth is in semitones, so a depth of 12 swings between half and double the pitch.
    const float vibrato = tone.vibratoDepth > 0
                              ? std::exp2(tone.vibratoDepth / 12 * std::sin(kTwoPi * tone.vibratoRate * t))
                              : 1;
    phase += pitch * vibrato / kSampleRate;
    const bool wrapped = phase >= 1;
    phase -= std::floor(phase);
    // Noise holds each random value for one period of the pitch, so a lower pitch sounds rougher;
    // without a pitch, every sample is new.
    if (tone.wave == Waveform::Noise && (wrapped || pitch <= 0)) noiseValue = noise.Next();
    const float raw = tone.wave == Waveform::Noise ? noiseValue : WaveAt(tone.wave, phase);
    filtered += lowpass * (raw - filtered);
    out[at + i] += filtered * tone.gain * EnvelopeAt(tone.envelope, t, tone.seconds);
    pitch *= slidePerSample;
  }
}

float SecondsOf(const Effect& effect) {
  float seconds = 0;
  for (const Tone& tone : effect.tones) seconds = std::max(seconds, tone.start + tone.seconds);
  return seconds;
}

float BeatsOf(const Track& track) {
  float beats = 0;
  for (const Voice& voice : track.voices) beats = std::max(beats, voice.Beats());
  return beats;
}

float SecondsOf(const Track& track) { return BeatsOf(track) * 60 / track.tempo; }

std::vector<float> Render(const Effect& effect) {
  std::vector<float> out(SamplesOf(SecondsOf(effect)));
  std::uint32_t seed = 1;
  for (const Tone& tone : effect.tones)
    AddTone(tone, tone.pitchFrom, tone.pitchTo, SamplesOf(tone.start), seed++, out);
  return out;
}

std::vector<float> Render(const Track& track) {
  const float beatSeconds = 60 / track.tempo;
  const float beats = BeatsOf(track);
  std::vector<float> out(SamplesOf(SecondsOf(track)));
  std::uint32_t seed = 1;
  for (const Voice& voice : track.voices) {
    // Such a voice would never advance `beat`, and the loop below would not end.
    if (voice.Beats() <= 0) continue;
    // Shorter voices repeat until the track ends.
    Tone tone = voice.instrument;
    for (float beat = 0; beat < beats;) {
      for (const Note& note : voice.notes) {
        if (beat >= beats) break;
        tone.seconds = note.beats * beatSeconds;
        // A note without a pitch is a rest: it only moves the time on.
        if (note.pitch > 0)
          AddTone(tone, note.pitch, note.pitch * voice.slide, SamplesOf(beat * beatSeconds), seed++, out);
        beat += note.beats;
      }
    }
  }
  return out;
}

}  // namespace

std::vector<float> Synthesize(const ClipRecipe& recipe) {
  std::vector<float> samples = std::visit([](const auto& body) { return Render(body); }, recipe.body);
  // A soft ceiling: loud mixes saturate a little instead of clipping hard.
  for (float& sample : samples) sample = std::tanh(sample * recipe.gain);
  return samples;
}

size_t SampleCount(const ClipRecipe& recipe) {
  return std::visit([](const auto& body) { return SamplesOf(SecondsOf(body)); }, recipe.body);
}

}  // namespace platform
