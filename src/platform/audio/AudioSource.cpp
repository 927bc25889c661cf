/*
 * Turns a component's fields into a voice on the audio backend. Every start goes through Ready,
 * which opens the channel and looks up the clip on demand. While Audio is waiting, Play only notes
 * the request, and WaitEnded carries it out. Sync then keeps gain and isPlaying in step with the
 * backend.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/audio/Audio.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/Bind.h"

namespace platform {

void AudioSource::OnCreate() {
  // Sources set up in code get their clip later; only a named clip is made now.
  if (clip.empty()) return;
  if (Audio::Current().Waiting())
    Wait();
  else
    Ready();
}

void AudioSource::Wait() {
  if (waiting_) return;
  waiting_ = true;
  Audio::Current().Wait(*this);
}

void AudioSource::WaitEnded() {
  waiting_ = false;
  // Not played, or stopped again meanwhile: the clip is still prepared, but stays silent.
  if (!playWaiting_) {
    if (!clip.empty()) Ready();
    return;
  }
  playWaiting_ = false;
  isPlaying = false;  // until it really sounds
  Start();
}

void AudioSource::OnDestroy() {
  if (channel_ < 0) return;
  Audio::Current().CloseChannel(channel_);
  channel_ = -1;
}

bool AudioSource::Ready() {
  if (!GetObject().GetWorld()) return false;
  Audio& audio = Audio::Current();
  if (channel_ < 0) channel_ = audio.OpenChannel(*this);
  // The optional starts unset, so even an empty name differs at first and is reported once. A
  // failed name is not looked up again until clip changes.
  if (clipLookedUpFor_ != clip) {
    clipLookedUpFor_ = clip;
    std::string why = "no clip is set";
    clip_ = clip.empty() ? nullptr : audio.FindClip(clip, why);
    if (!clip_ && !why.empty()) Log::Error("AudioSource on " + GetObject().Path() + ": " + why);
  }
  return clip_ != nullptr;
}

float AudioSource::Gain() const { return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
  ++playCount;
  if (GetObject().GetWorld() && Audio::Current().Waiting()) {
    Wait();
    // Two plays while waiting raise playCount by two but start one voice.
    playWaiting_ = true;
    isPlaying = true;
    return;
  }
  Start();
}

void AudioSource::Start() {
  if (!Ready()) return;
  appliedGain_ = Gain();
  Audio::Current().Backend().Play(channel_, *clip_, appliedGain_, loop);
  isPlaying = true;
}

void AudioSource::Stop() {
  isPlaying = false;
  playWaiting_ = false;
  if (channel_ >= 0) Audio::Current().Backend().Stop(channel_);
}

void AudioSource::Sync(AudioBackend& backend) {
  // A pending play may have no channel yet, and asking the backend would clear isPlaying too
  // early.
  if (!isPlaying || playWaiting_) return;
  // Compared after clamping: volume going from 1 to 1.5 sends nothing.
  if (const float gain = Gain(); gain != appliedGain_) backend.SetGain(channel_, appliedGain_ = gain);
  isPlaying = backend.IsPlaying(channel_);
}

void BindAudioTypes() {
  BindComponent<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("isPlaying", &AudioSource::isPlaying)
      .Field("playCount", &AudioSource::playCount)
      .Operation<&AudioSource::Play>("Play")
      .Operation<&AudioSource::Stop>("Stop");
}

}  // namespace platform
