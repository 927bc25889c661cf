#pragma once
// Plays the game's twelve table sound effects and the music, switches all sound on or off and remembers
// the choice in the stored setting "SoundEnabled". Two more effects stand outside the table, each with
// its own source and its own call: a bullet hurting an enemy that lives on, and the shield taking a hit.

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "ui/SoundTable.h"

class SoundManager : public platform::Component {
 public:
  static void Bind();
  static inline platform::Ref<SoundManager> Instance;  // the most recently created

  bool soundEnabled = true;
  platform::Ref<platform::AudioSource> buttonClick, playerJump, playerDie, scoreTop, enemyDie, gunShot,
      groundEnemyDie, groundEnemyCharge, meteorCrash, dragonRoar, monsterGrowl, pickup;
  platform::Ref<platform::AudioSource> enemyHit, shieldBreak;  // outside the table

  void OnCreate() override;

  void PlaySound(SoundTable sound);
  void PlaySound(std::string sound);
  void PlayEnemyHit() { PlaySource(enemyHit); }
  void PlayShieldBreak() { PlaySource(shieldBreak); }
  void SetSoundState(bool state);
  void ToogleSoundState() { SetSoundState(!soundEnabled); }
  void MuteSounds(bool mute);
  // Writes the sound control's label in the current language.
  void SetSoundTranslation(platform::Ref<platform::SceneObject> caller);

 private:
  platform::Ref<platform::AudioSource>& SourceOf(SoundTable sound);
  // From its start, if sound is on.
  void PlaySource(platform::Ref<platform::AudioSource>& source);
  // The audio source of every child, in child order; a child without one is an error.
  template <class Apply>
  void ForEachChildSource(Apply&& apply);
};
