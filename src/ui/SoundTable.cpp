/*
 * Ties each SoundTable value to its text name, through one list that serves both the lookup by
 * name and the enum's binding.
 */
#include "ui/SoundTable.h"

#include <array>
#include <utility>

#include "platform/reflect/Bind.h"

namespace {

// The length comes from kSoundTableSize, so enum, count and rows change together: a missing row
// would leave a null name for ParseSoundTable to compare.
constexpr std::array<std::pair<const char*, SoundTable>, kSoundTableSize> kNames{{
    {"BUTTON_CLICK", SoundTable::BUTTON_CLICK},
    {"PLAYER_JUMP", SoundTable::PLAYER_JUMP},
    {"PLAYER_DIE", SoundTable::PLAYER_DIE},
    {"ACH_SCORE_TOP", SoundTable::ACH_SCORE_TOP},
    {"ENEMY_DIE", SoundTable::ENEMY_DIE},
    {"GUN_FIRE", SoundTable::GUN_FIRE},
    {"GENEMY_DIE", SoundTable::GENEMY_DIE},
    {"GENEMY_CHARGE", SoundTable::GENEMY_CHARGE},
    {"METEOR_CRASH", SoundTable::METEOR_CRASH},
    {"ENEMY_DRAGON", SoundTable::ENEMY_DRAGON},
    {"ENEMY_MONSTER", SoundTable::ENEMY_MONSTER},
    {"POWERUP_PICKUP", SoundTable::POWERUP_PICKUP},
}};

}  // namespace

// Case matters, and on false the caller's sound is left untouched.
bool ParseSoundTable(std::string_view name, SoundTable& sound) {
  for (const auto& [entryName, value] : kNames) {
    if (name == entryName) {
      sound = value;
      return true;
    }
  }
  return false;
}

void BindSoundTable() {
  platform::BindEnum<SoundTable>("SoundTable", kNames);
}
