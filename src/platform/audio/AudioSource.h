#pragma once
// AudioSource: one voice of the game's sound. It keeps what the game and its scripts need to know
// (playing, muted, how often started); the mixer behind it comes with the sound layer.

#include <string>

#include "platform/object/Component.h"

namespace platform {

class AudioSource : public Component {
 public:
  std::string clip;
  float volume = 1.0f;
  bool loop = false;
  bool mute = false;
  bool isPlaying = false;
  int playCount = 0;

  // From the start; a source already playing restarts.
  void Play();
  void Stop();
};

void BindAudioTypes();

}  // namespace platform
