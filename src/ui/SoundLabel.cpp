/*
 * Each frame compares the sound state and the label's text with those of its last write, and has
 * the sound manager rewrite the label when either differs.
 */
#include "ui/SoundLabel.h"

#include "platform/gui/Text.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/Bind.h"
#include "ui/SoundManager.h"

void SoundLabel::Bind() { platform::BindComponent<SoundLabel>("SoundLabel"); }

void SoundLabel::OnFrame() {
  SoundManager* sound = SoundManager::Instance.Get();
  if (!sound) return;
  platform::Text& label = GetObject().RequireComponent<platform::Text>();
  if (!written_.empty() && sound->soundEnabled == writtenForSoundOn_ && label.text == written_) return;
  sound->SetSoundTranslation(&GetObject());
  writtenForSoundOn_ = sound->soundEnabled;
  // Read back after the write, since the manager composes the text.
  written_ = label.text;
}
