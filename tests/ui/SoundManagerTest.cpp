#include <gtest/gtest.h>

#include <optional>

#include "GameTypes.h"
#include "platform/base/BuildSettings.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/object/World.h"
#include "support/TestEngine.h"
#include "ui/SoundManager.h"

namespace {

// The main menu with the stored sound switch as given (none: no key).
void LoadMainMenu(test::TestEngine& harness, std::optional<int> stored = std::nullopt) {
  BindGameTypes();
  if (stored) harness.engine->settings.SetInt("SoundEnabled", *stored);
  ASSERT_TRUE(harness.engine->LoadSceneNow("MainMenu"));
  harness.Frames(1);
}

platform::AudioSource& Music() {
  return platform::Find("SoundManager/GameMusic")->RequireComponent<platform::AudioSource>();
}

TEST(SoundSwitchTest, OnlyAMissingKeyOrExactlyOneSwitchesTheSoundOn) {
  struct Case {
    std::optional<int> stored;
    bool on;
  };
  for (const Case c :
       {Case{std::nullopt, true}, Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    test::TestEngine harness{platform::BuildSettings::kDefaultAssetRoot};
    LoadMainMenu(harness, c.stored);
    const std::string stored = c.stored ? std::to_string(*c.stored) : "none";
    EXPECT_EQ(SoundManager::Instance->soundEnabled, c.on) << "stored " << stored;
    EXPECT_EQ(Music().isPlaying, c.on) << "stored " << stored;
    EXPECT_EQ(harness.engine->settings.GetInt("SoundEnabled", -1), c.on ? 1 : 0) << "stored " << stored;
  }
}

class SoundManagerTest : public ::testing::Test {
 protected:
  void Load(std::optional<int> stored = std::nullopt) {
    LoadMainMenu(harness, stored);
    sound = SoundManager::Instance.Get();
  }
  platform::RecordingAudioBackend& Recorder() { return *harness.engine->audio.Recorder(); }

  test::TestEngine harness{platform::BuildSettings::kDefaultAssetRoot};
  test::LogCapture log;
  SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, NothingPlaysWhileTheSoundIsOffOrForAValueOutsideTheTable) {
  Load(0);
  const size_t plays = Recorder().PlaysRecorded();
  sound->PlaySound(SoundTable::PLAYER_JUMP);
  EXPECT_EQ(Recorder().PlaysRecorded(), plays);
  sound->SetSoundState(true);
  const size_t withMusic = Recorder().PlaysRecorded();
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

TEST_F(SoundManagerTest, MutingKeepsTheMusicWhereItIsAndSwitchingOnRestartsIt) {
  Load();
  const auto music = Recorder().RecentPlay();
  harness.Frames(30);
  sound->MuteSounds(true);
  harness.Frames(30);
  EXPECT_EQ(Recorder().VoiceOn(music.channel).gain, 0.0f);
  sound->MuteSounds(false);
  harness.Frames(1);
  EXPECT_GT(Recorder().VoiceOn(music.channel).gain, 0.0f);
  EXPECT_EQ(Recorder().VoiceOn(music.channel).startedAt, music.at);
  EXPECT_TRUE(Music().isPlaying);

  sound->SetSoundState(false);
  harness.Frames(1);
  sound->SetSoundState(true);
  EXPECT_GT(Recorder().VoiceOn(music.channel).startedAt, music.at);
}

}  // namespace
