#pragma once
// AudioClip: a sound ready to play, as mono samples in [-1, 1] at kSampleRate. Made once, at load, by the
// synthesiser; never changed afterwards. Where nothing is heard (headless runs) a clip keeps only its
// length and no samples.

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  AudioClip(std::string clipName, size_t sampleCount, std::vector<float> clipSamples = {})
      : name(std::move(clipName)), samples(std::move(clipSamples)), sampleCount_(sampleCount) {}

  float Seconds() const { return static_cast<float>(sampleCount_) / kSampleRate; }

  const std::string name;
  const std::vector<float> samples;

 private:
  size_t sampleCount_;
};

}  // namespace platform
