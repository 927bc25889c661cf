#include "platform/audio/AudioSource.h"

#include "platform/reflect/Bind.h"

namespace platform {

void AudioSource::Play() {
  isPlaying = true;
  ++playCount;
}

void AudioSource::Stop() { isPlaying = false; }

void BindAudioTypes() {
  BindComponent<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("isPlaying", &AudioSource::isPlaying)
      .Field("playCount", &AudioSource::playCount)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop);
}

}  // namespace platform
