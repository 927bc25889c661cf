// The game's sounds leave headroom: any effect over the music stays clear of full scale, and the music
// sits well under every effect but the soft ones heard with every shot and hit. The scenes play every
// source at full volume, so the clips carry the mix.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <set>
#include <string>

#include "platform/audio/SoundFile.h"
#include "platform/audio/Synthesizer.h"
#include "platform/base/BuildSettings.h"

namespace {

struct Level {
  float peak = 0;
  float rms = 0;
};

Level LevelOf(const platform::ClipRecipe& recipe) {
  const std::vector<float> samples = platform::Synthesize(recipe);
  Level level;
  double sum = 0;
  for (float sample : samples) {
    level.peak = std::max(level.peak, std::abs(sample));
    sum += static_cast<double>(sample) * sample;
  }
  level.rms = samples.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
  return level;
}

TEST(SoundMixTest, NoEffectOverTheMusicClipsAndTheMusicStaysUnderTheEffects) {
  std::ifstream file(std::string(platform::BuildSettings::kDefaultAssetRoot) + "/sounds.json");
  std::stringstream text;
  text << file.rdbuf();
  platform::ClipRecipes recipes;
  std::string error;
  ASSERT_TRUE(platform::ReadClipRecipes(text.str(), recipes, error)) << error;
  ASSERT_TRUE(recipes.contains("music"));
  const Level music = LevelOf(recipes.at("music"));
  // Played with every volley and every hit, these stay soft: near the music's level, not above the rest.
  const std::set<std::string> soft = {"gunShot", "enemyHit"};
  for (const auto& [name, recipe] : recipes) {
    if (name == "music") continue;
    const Level effect = LevelOf(recipe);
    EXPECT_LE(effect.peak + music.peak, 0.9f) << name;
    if (soft.contains(name)) {
      EXPECT_GT(effect.rms, music.rms / 2) << name << " is lost under the music";
      EXPECT_LT(effect.rms, music.rms * 2) << name << " is not soft";
    } else {
      EXPECT_LT(music.rms * 2, effect.rms) << name;
    }
  }
}

}  // namespace
