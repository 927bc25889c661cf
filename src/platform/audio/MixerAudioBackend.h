#pragma once
// MixerAudioBackend: voices heard through the sound device, one mixer channel per audio source. Clips
// are converted to the device's format once, when prepared.

#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

class MixerAudioBackend : public AudioBackend {
 public:
  // Null, with the reason in `why`, when no sound device opens.
  static std::unique_ptr<MixerAudioBackend> Open(std::string& why);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  void Prepare(const AudioClip& clip) override;
  void ReserveChannels(int count) override;
  void Play(int channel, const AudioClip& clip, float gain, bool loop) override;
  void Stop(int channel) override;
  void SetGain(int channel, float gain) override;
  bool IsPlaying(int channel) const override;

 private:
  MixerAudioBackend() = default;

  // Interleaved stereo frames in the device's format, and the mixer's view of them.
  struct Chunk {
    std::vector<std::int16_t> frames;
    Mix_Chunk chunk{};
  };

  std::unordered_map<const AudioClip*, std::unique_ptr<Chunk>> chunks_;
  int channels_ = 0;
};

}  // namespace platform
