#pragma once

#include <string_view>

enum class SoundTable : int {
  BUTTON_CLICK,
  PLAYER_JUMP,
  PLAYER_DIE,
  ACH_SCORE_TOP,
  ENEMY_DIE,
  GUN_FIRE,
  GENEMY_DIE,
  GENEMY_CHARGE,
  METEOR_CRASH,
  ENEMY_DRAGON,
  ENEMY_MONSTER,
  POWERUP_PICKUP,
};
inline constexpr int kSoundTableSize = 12;

// The identifier's exact name ("PLAYER_JUMP"); false when there is none of that name.
bool ParseSoundTable(std::string_view name, SoundTable& sound);

void BindSoundTable();
