#pragma once
// Audio: the engine's sound service. It owns the clips of sounds.json and the backend they play on, gives
// every audio source its own channel, and once a frame brings the sources and their voices in line
// (mute and volume out, "still playing" back). A run that cannot open a sound device records instead.
//
// Where sound is heard, clips are synthesised only after the first frame, so that a window shows at once:
// until then sources wait here, and one played meanwhile starts in the second frame. A recording run
// makes its clips (lengths only) at once.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/base/Current.h"
#include "platform/object/Ref.h"

namespace platform {

class AudioSource;
class Clock;
class RecordingAudioBackend;
class Resources;

enum class AudioOutput { Recorded, Device };

class Audio : public CurrentService<Audio> {
 public:
  // Device output falls back to recording, with one warning, when no device opens.
  Audio(const Resources& resources, const Clock& clock, AudioOutput output);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // The recorder when nothing is heard (headless, or no device); null when the device plays.
  RecordingAudioBackend* Recorder() const { return recorder_; }
  AudioBackend& Backend() const { return *backend_; }

  // The clip, made and prepared for the backend on first ask; null with the reason in `why`.
  const AudioClip* FindClip(std::string_view name, std::string& why);
  int OpenChannel(AudioSource& source);
  // Stops the channel's voice; the channel goes to the next source that opens one.
  void CloseChannel(int channel);

  // Whether clips wait for the first frame to be over.
  bool Waiting() const { return waiting_; }
  // The source is prepared (and a pending play starts) when the waiting ends.
  void Wait(AudioSource& source);

  // Once a frame, after the frame's plays.
  void Update();

 private:
  void EndWaiting();

  std::unique_ptr<AudioBackend> backend_;
  RecordingAudioBackend* recorder_;
  ClipLibrary clips_;
  std::vector<AudioSource*> sources_;  // by channel; null for a free channel
  std::vector<int> freeChannels_;
  bool waiting_;
  int updates_ = 0;
  std::vector<Ref<AudioSource>> waitingSources_;
};

}  // namespace platform
