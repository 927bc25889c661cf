/*
 * Loads the main menu with a chosen stored sound switch and checks what the sound manager then
 * plays. The first test builds a fresh engine for each stored value; the fixture's tests share one
 * setup, in which Load must come first because it sets the `sound` pointer. Results are read in
 * three places: the manager's flag, the scene's audio sources and the backend that records plays
 * and voices.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "GameTypes.h"
#include "platform/storage/StoredSettings.h"
#include "platform/base/BuildSettings.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/object/World.h"
#include "support/TestEngine.h"
#include "ui/SoundManager.h"

namespace {

using Stored = platform::StoredSettings::Stored;

// The main menu with the stored sound switch as given (none: no key).
void LoadMainMenu(test::TestEngine& harness, std::optional<Stored> stored = std::nullopt) {
  BindGameTypes();
  auto& settings = harness.engine->settings;
  // At most one of these three writes happens, since the variant holds one type at a time. The
  // type is kept on purpose: int 1 and float 1.0 must give different results.
  if (const int* number = stored ? std::get_if<int>(&*stored) : nullptr) settings.SetInt("SoundEnabled", *number);
  if (const float* number = stored ? std::get_if<float>(&*stored) : nullptr) settings.SetFloat("SoundEnabled", *number);
  if (const auto* text = stored ? std::get_if<std::string>(&*stored) : nullptr) settings.SetString("SoundEnabled", *text);
  // A failed ASSERT returns from this helper only, so the calling test would still run on.
  ASSERT_TRUE(harness.engine->LoadSceneNow("MainMenu"));
  harness.Frames(1);
}

platform::AudioSource& Music() {
  return platform::Find("SoundManager/GameMusic")->RequireComponent<platform::AudioSource>();
}

TEST(SoundSwitchTest, OnlyAMissingKeyOrExactlyOneSwitchesTheSoundOn) {
  struct Case {
    std::optional<Stored> stored;
    const char* shown;
    bool on;
  };
  const Case cases[] = {{std::nullopt, "none", true}, {1, "1", true},          {0, "0", false},
                        {2, "2", false},              {-1, "-1", false},       {1.0f, "1.0", false},
                        {std::string("1"), "\"1\"", false}, {std::string("on"), "\"on\"", false}};
  for (const Case& c : cases) {
    // A new engine for each case, so the value one case leaves in the settings can't reach the
    // next.
    test::TestEngine harness{platform::BuildSettings::kDefaultAssetRoot};
    LoadMainMenu(harness, c.stored);
    const std::string stored = c.shown;
    EXPECT_EQ(SoundManager::Instance->soundEnabled, c.on) << "stored " << stored;
    EXPECT_EQ(Music().isPlaying, c.on) << "stored " << stored;
    // The switch is also written back as a plain 1 or 0: a stored 2 reads as 0 afterwards, and a
    // missing key as 1. The default of -1 matches neither, so a key left unwritten fails.
    EXPECT_EQ(harness.engine->settings.GetInt("SoundEnabled", -1), c.on ? 1 : 0) << "stored " << stored;
  }
}

class SoundManagerTest : public ::testing::Test {
 protected:
  void Load(std::optional<Stored> stored = std::nullopt) {
    LoadMainMenu(harness, stored);
    sound = SoundManager::Instance.Get();
  }
  platform::RecordingAudioBackend& Recorder() { return *harness.engine->audio.Recorder(); }

  test::TestEngine harness{platform::BuildSettings::kDefaultAssetRoot};
  // Declared after the harness but before any Load, so the log is already captured while the scene
  // loads.
  test::LogCapture log;
  SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, NothingPlaysWhileTheSoundIsOffOrForAValueOutsideTheTable) {
  Load(0);
  const size_t plays = Recorder().PlaysRecorded();
  sound->PlaySound(SoundTable::PLAYER_JUMP);
  EXPECT_EQ(Recorder().PlaysRecorded(), plays);
  sound->SetSoundState(true);
  // Counted again because switching on starts the music, which is itself a recorded play.
  const size_t withMusic = Recorder().PlaysRecorded();
  // One value past each end of the table. Both are dropped without a log line, while an unknown
  // name below is logged as an error; that is why the empty log is checked first.
  sound->PlaySound(static_cast<SoundTable>(12));
  sound->PlaySound(static_cast<SoundTable>(-1));
  EXPECT_EQ(Recorder().PlaysRecorded(), withMusic);
  EXPECT_TRUE(log.lines.empty());
  sound->PlaySound(std::string("PLAYER_JUMPS"));
  EXPECT_TRUE(log.Contains("error: no sound named \"PLAYER_JUMPS\""));
  EXPECT_EQ(Recorder().PlaysRecorded(), withMusic);
}

TEST_F(SoundManagerTest, AnEffectPlayedTwiceInOneFrameIsHeardOnce) {
  Load();
  sound->PlaySound(SoundTable::BUTTON_CLICK);
  sound->PlaySound(SoundTable::BUTTON_CLICK);
  harness.Frames(1);
  EXPECT_EQ(Recorder().Sounding(), 2);  // the music and one click
}

// The hit and the shield's break are not in the table: no name reaches them, and each plays its own
// source, silent while the sound is off.
TEST_F(SoundManagerTest, TheTwoSoundsOutsideTheTablePlayTheirOwnSourcesAndNoNameReachesThem) {
  Load();
  SoundTable value;
  for (const char* name : {"ENEMY_HIT", "SHIELD_BREAK"}) EXPECT_FALSE(ParseSoundTable(name, value)) << name;
  const auto plays = [](const char* source) {
    return platform::Find(std::string("SoundManager/") + source)->RequireComponent<platform::AudioSource>().playCount;
  };
  sound->PlayEnemyHit();
  sound->PlayShieldBreak();
  EXPECT_EQ(plays("EnemyHit"), 1);
  EXPECT_EQ(plays("ShieldBreak"), 1);
  // The counts stay at 1 from here on: a call made while the sound is off must not even start the
  // source.
  sound->SetSoundState(false);
  sound->PlayEnemyHit();
  sound->PlayShieldBreak();
  EXPECT_EQ(plays("EnemyHit"), 1);
  EXPECT_EQ(plays("ShieldBreak"), 1);
}

TEST_F(SoundManagerTest, MutingKeepsTheMusicWhereItIsAndSwitchingOnRestartsIt) {
  Load();
  // Right after loading, the latest play is the music's. Its channel and start time are the
  // baseline for everything below.
  const auto music = Recorder().RecentPlay();
  harness.Frames(30);
  sound->MuteSounds(true);
  harness.Frames(30);
  EXPECT_EQ(Recorder().VoiceOn(music.channel).gain, 0.0f);
  sound->MuteSounds(false);
  harness.Frames(1);
  EXPECT_GT(Recorder().VoiceOn(music.channel).gain, 0.0f);
  // An unchanged start time shows that muting only took the gain to zero and the voice ran on.
  EXPECT_EQ(Recorder().VoiceOn(music.channel).startedAt, music.at);
  EXPECT_TRUE(Music().isPlaying);

  // Off and on again is different from muting: the music starts anew, so its start time is later.
  // The frame between lets the clock move on.
  sound->SetSoundState(false);
  harness.Frames(1);
  sound->SetSoundState(true);
  EXPECT_GT(Recorder().VoiceOn(music.channel).startedAt, music.at);
}

}  // namespace
