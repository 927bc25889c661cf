/*
 * Stands in for a device by bookkeeping: Play stores a voice with its start time on the channel
 * and a record in a ring of recent plays. No event ends a voice; IsPlaying works it out from the
 * game clock when asked, so a paused clock holds voices where they are.
 */
#include "platform/audio/RecordingAudioBackend.h"

#include <stdexcept>

#include "platform/time/Clock.h"

namespace platform {

void RecordingAudioBackend::ReserveChannels(int count) {
  if (count > static_cast<int>(voices_.size())) voices_.resize(static_cast<size_t>(count));
}

void RecordingAudioBackend::Play(int channel, const AudioClip& clip, float gain, bool loop) {
  voices_.at(static_cast<size_t>(channel)) = {&clip, clock_.GameTime(), gain, loop};
  // The ring overwrites its oldest entry: the 65th play has 64 before it and lands in slot 0
  // again.
  recent_[playsRecorded_ % kRecordedPlays] = {&clip, channel, clock_.GameTime(), gain};
  ++playsRecorded_;
}

// An empty voice has a null clip, which IsPlaying reports as silent.
void RecordingAudioBackend::Stop(int channel) { voices_.at(static_cast<size_t>(channel)) = {}; }

void RecordingAudioBackend::SetGain(int channel, float gain) {
  voices_.at(static_cast<size_t>(channel)).gain = gain;
}

bool RecordingAudioBackend::IsPlaying(int channel) const {
  const Voice& voice = VoiceOn(channel);
  if (!voice.clip) return false;
  // Sums of frame deltas drift by ulps; a voice due to end within 1e-9 s has ended.
  return voice.loop || clock_.GameTime() < voice.startedAt + voice.clip->Seconds() - 1e-9;
}

int RecordingAudioBackend::Sounding() const {
  int sounding = 0;
  for (size_t channel = 0; channel < voices_.size(); ++channel)
    sounding += IsPlaying(static_cast<int>(channel));
  return sounding;
}

const RecordingAudioBackend::PlayRecord& RecordingAudioBackend::RecentPlay(size_t back) const {
  // The first test also keeps the subtraction below from wrapping round. After 70 plays, back 0
  // reads slot 69 % 64 = 5, and back 63 reads slot 6, the oldest kept.
  if (back >= playsRecorded_ || back >= kRecordedPlays) throw std::out_of_range("no such recent play");
  return recent_[(playsRecorded_ - 1 - back) % kRecordedPlays];
}

}  // namespace platform
