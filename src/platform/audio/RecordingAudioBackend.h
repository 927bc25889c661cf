#pragma once
// RecordingAudioBackend: the backend of headless runs and of machines without a sound device. Nothing is
// heard; each channel keeps its voice for the clip's length in game time (a looping voice keeps playing),
// and the latest plays are recorded for tests.

#include <array>
#include <cstddef>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

class Clock;

class RecordingAudioBackend : public AudioBackend {
 public:
  struct Voice {
    const AudioClip* clip = nullptr;  // null: silent
    double startedAt = 0;             // game time
    float gain = 0;
    bool loop = false;
  };
  struct PlayRecord {
    const AudioClip* clip = nullptr;
    int channel = 0;
    double at = 0;
    float gain = 0;
  };
  static constexpr size_t kRecordedPlays = 64;

  explicit RecordingAudioBackend(const Clock& clock) : clock_(clock) {}

  void Prepare(const AudioClip&) override {}
  void ReserveChannels(int count) override;
  void Play(int channel, const AudioClip& clip, float gain, bool loop) override;
  void Stop(int channel) override;
  void SetGain(int channel, float gain) override;
  bool IsPlaying(int channel) const override;

  const Voice& VoiceOn(int channel) const { return voices_.at(static_cast<size_t>(channel)); }
  // How many channels are sounding now.
  int Sounding() const;
  size_t PlaysRecorded() const { return playsRecorded_; }
  // `back` 0 is the latest play; only the last kRecordedPlays are kept.
  const PlayRecord& RecentPlay(size_t back = 0) const;

 private:
  const Clock& clock_;
  std::vector<Voice> voices_;
  std::array<PlayRecord, kRecordedPlays> recent_{};
  size_t playsRecorded_ = 0;
};

}  // namespace platform
