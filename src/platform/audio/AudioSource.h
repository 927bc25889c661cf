#pragma once
// AudioSource: one voice of the game's sound, with its own channel. `clip` names a clip of sounds.json;
// the clip is made when the source is created (where sound is heard, after the first frame: see Audio),
// so playing costs nothing. Playing again restarts the clip,
// so one source never sounds twice at once. `isPlaying` stays true while the clip sounds (always, for a
// looping one) and is brought up to date once a frame.

#include <optional>
#include <string>

#include "platform/object/Component.h"

namespace platform {

class AudioBackend;
class AudioClip;

class AudioSource : public Component {
 public:
  std::string clip;
  float volume = 1.0f;
  bool loop = false;
  // Plays on silently: a muted voice keeps its place in the clip.
  bool mute = false;
  bool isPlaying = false;
  int playCount = 0;

  void OnCreate() override;
  void OnDestroy() override;

  // From the start; a source already playing restarts.
  void Play();
  void Stop();

  // The Audio service's once-a-frame call: mute and volume changes go out, the end of the clip comes back.
  void Sync(AudioBackend& backend);
  // The Audio service's call once clips are made: the clip is prepared, a play asked for meanwhile starts.
  void WaitEnded();

 private:
  // Waits for the Audio service, once.
  void Wait();
  // Plays on the backend from the start.
  void Start();
  // Has a channel and a clip; a source outside a world (a template) has neither.
  bool Ready();
  float Gain() const;

  int channel_ = -1;
  const AudioClip* clip_ = nullptr;
  std::optional<std::string> clipLookedUpFor_;  // the name clip_ was looked up for; again when it changes
  float appliedGain_ = 0;
  bool waiting_ = false;
  bool playWaiting_ = false;  // played while waiting: starts when the waiting ends
};

void BindAudioTypes();

}  // namespace platform
