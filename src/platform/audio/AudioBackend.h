#pragma once
// Where voices sound: one channel per audio source, each playing at most one clip at a time (a new play
// on a channel cuts the old one). The mixer plays them; the recorder only keeps account.

#include "platform/audio/AudioClip.h"

namespace platform {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Called once per clip, when it is made, so that playing later costs nothing.
  virtual void Prepare(const AudioClip& clip) = 0;
  // Channels 0 to count - 1 exist afterwards.
  virtual void ReserveChannels(int count) = 0;
  // `gain` 0 plays silently (muted), 1 at full volume.
  virtual void Play(int channel, const AudioClip& clip, float gain, bool loop) = 0;
  virtual void Stop(int channel) = 0;
  virtual void SetGain(int channel, float gain) = 0;
  virtual bool IsPlaying(int channel) const = 0;
};

}  // namespace platform
