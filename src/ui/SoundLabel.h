#pragma once
// The label of a sound on/off control. It keeps itself in the current language and state: whenever the
// sound is switched, or a language change rewrote its text, it asks the sound manager to write it again.
// So the control only switches the sound, and language controls need not know about it.

#include <string>

#include "platform/object/Component.h"

class SoundLabel : public platform::Component {
 public:
  static void Bind();

  void OnFrame() override;

 private:
  bool writtenForSoundOn_ = false;
  std::string written_;  // empty until the first write
};
