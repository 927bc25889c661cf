/*
 * Plays the game's sounds by table entry or by name, and keeps the on/off state in step with the
 * stored settings. The state is read in OnCreate and passed through SetSoundState, which starts
 * the music or stops the child sources. Single sounds are held back by soundEnabled at the moment
 * they are asked for, while muting acts on the child sources and leaves that flag alone. The
 * children of this object are expected to carry an AudioSource each.
 */
#include "ui/SoundManager.h"

#include "platform/base/Log.h"
#include "platform/storage/StoredSettings.h"
#include "platform/gui/Text.h"
#include "platform/object/SceneObject.h"
#include "platform/object/World.h"
#include "platform/reflect/Bind.h"
#include "ui/LanguageManager.h"

namespace {
constexpr const char* kSoundEnabledKey = "SoundEnabled";
constexpr const char* kMusicChild = "GameMusic";
}  // namespace

// PlaySound is overloaded, so the casts pick which version each registration means.
void SoundManager::Bind() {
  platform::BindComponent<SoundManager>("SoundManager")
      .Field("soundEnabled", &SoundManager::soundEnabled)
      .Field("buttonClick", &SoundManager::buttonClick)
      .Field("playerJump", &SoundManager::playerJump)
      .Field("playerDie", &SoundManager::playerDie)
      .Field("scoreTop", &SoundManager::scoreTop)
      .Field("enemyDie", &SoundManager::enemyDie)
      .Field("gunShot", &SoundManager::gunShot)
      .Field("groundEnemyDie", &SoundManager::groundEnemyDie)
      .Field("groundEnemyCharge", &SoundManager::groundEnemyCharge)
      .Field("meteorCrash", &SoundManager::meteorCrash)
      .Field("dragonRoar", &SoundManager::dragonRoar)
      .Field("monsterGrowl", &SoundManager::monsterGrowl)
      .Field("pickup", &SoundManager::pickup)
      .Field("enemyHit", &SoundManager::enemyHit)
      .Field("shieldBreak", &SoundManager::shieldBreak)
      .Operation<static_cast<void (SoundManager::*)(SoundTable)>(&SoundManager::PlaySound)>("PlaySound")
      .Operation<static_cast<void (SoundManager::*)(std::string)>(&SoundManager::PlaySound)>("PlaySound")
      .Operation<&SoundManager::SetSoundState>("SetSoundState")
      .Operation<&SoundManager::ToogleSoundState>("ToogleSoundState")
      .Operation<&SoundManager::MuteSounds>("MuteSounds")
      .Operation<&SoundManager::SetSoundTranslation>("SetSoundTranslation");
}

void SoundManager::OnCreate() {
  Instance = this;
  const auto& settings = platform::StoredSettings::Current();
  // Absent means on; any stored value but exactly 1 means off.
  const bool on = !settings.HasKey(kSoundEnabledKey) || settings.GetInt(kSoundEnabledKey, 0) == 1;
  soundEnabled = on;
  // Goes through the full switch rather than the flag alone, so that the music starts here. It
  // also writes the setting back: a stored 2 reads as off and becomes 0.
  SetSoundState(on);
}

// The sound's number indexes the table, so a new SoundTable entry needs its source at the same
// position. The range check is PlaySound's, made before the call.
platform::Ref<platform::AudioSource>& SoundManager::SourceOf(SoundTable sound) {
  // In SoundTable order.
  static constexpr platform::Ref<platform::AudioSource> SoundManager::*kSources[kSoundTableSize] = {
      &SoundManager::buttonClick,    &SoundManager::playerJump,        &SoundManager::playerDie,
      &SoundManager::scoreTop,       &SoundManager::enemyDie,          &SoundManager::gunShot,
      &SoundManager::groundEnemyDie, &SoundManager::groundEnemyCharge, &SoundManager::meteorCrash,
      &SoundManager::dragonRoar,     &SoundManager::monsterGrowl,      &SoundManager::pickup};
  return this->*kSources[static_cast<int>(sound)];
}

void SoundManager::PlaySound(SoundTable sound) {
  const int index = static_cast<int>(sound);
  // A value cast from an arbitrary number would otherwise index outside the table of sources.
  if (index < 0 || index >= kSoundTableSize) return;
  PlaySource(SourceOf(sound));
}

void SoundManager::PlaySource(platform::Ref<platform::AudioSource>& source) {
  if (soundEnabled) source->Play();
}

// An unknown name is logged and dropped, so a mistyped one does not stop the caller.
void SoundManager::PlaySound(std::string sound) {
  SoundTable value;
  if (!ParseSoundTable(sound, value)) {
    platform::Log::Error("no sound named \"" + sound + "\"");
    return;
  }
  PlaySound(value);
}

// Throws at the first child without an AudioSource; the children before it have already been
// handled by then.
template <class Apply>
void SoundManager::ForEachChildSource(Apply&& apply) {
  platform::SceneObject& object = GetObject();
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    auto* source = object.Child(i).GetComponent<platform::AudioSource>();
    if (!source) throw platform::MissingReference(object.Child(i).Path() + " has no AudioSource");
    apply(*source);
  }
}

void SoundManager::SetSoundState(bool state) {
  soundEnabled = state;
  auto& settings = platform::StoredSettings::Current();
  if (state) {
    settings.SetInt(kSoundEnabledKey, 1);
    // Only the music is started; the other sounds wait for PlaySound.
    platform::SceneObject* music = GetObject().FindChild(kMusicChild);
    auto* source = music ? music->GetComponent<platform::AudioSource>() : nullptr;
    if (!source) throw platform::MissingReference(GetObject().Path() + " has no " + kMusicChild + " child with an AudioSource");
    source->Play();
  } else {
    // Stops sounds already under way, since the flag holds back only later ones.
    ForEachChildSource([](platform::AudioSource& source) { source.Stop(); });
    settings.SetInt(kSoundEnabledKey, 0);
  }
}

// Changes neither soundEnabled nor the stored setting, so the player's on/off choice survives a
// mute.
void SoundManager::MuteSounds(bool mute) {
  ForEachChildSource([mute](platform::AudioSource& source) { source.mute = mute; });
}

void SoundManager::SetSoundTranslation(platform::Ref<platform::SceneObject> caller) {
  platform::SceneObject* canvas = platform::Find("Canvas");
  if (!canvas) throw platform::MissingReference("no Canvas object to translate the sound label");
  LanguageManager& languages = canvas->RequireComponent<LanguageManager>();
  // Only a "#" label is rewritten first; a plain one keeps its text, so it grows by a word each call.
  languages.TranslateInterface(caller);
  const char* state = soundEnabled ? "#mm_Sound_ON" : "#mm_Sound_OFF";
  // The state word is appended to whatever text is there, so the label's own wording has to be in
  // place first.
  caller->RequireComponent<platform::Text>().text += languages.GetWordForKey(state);
}
