/*
 * Runs a small scene of three audio sources through a real engine and checks when each one sounds.
 * A test writes the sound file, starts the engine, plays sources by name and advances time in
 * fixed frames. Headless runs use a recording backend, which the tests ask for plays, channels and
 * gains. Runs with sound choose SDL's driver through the environment, which has to be set before
 * the engine starts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/PlatformTypes.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/object/World.h"
#include "platform/time/Clock.h"
#include "support/TestEngine.h"

namespace {

// The lengths matter below: blip lasts 0.5 s, and hum is one note of one beat at 60 beats a
// minute, so 1 s.
constexpr const char* kSounds = R"({"clips": {
    "blip": {"tones": [{"wave": "square", "seconds": 0.5, "pitch": 600}]},
    "hum": {"tempo": 60, "voices": [{"wave": "sine", "notes": "A2"}]}}})";

constexpr const char* kScene = R"({"objects": [
    {"name": "Blip", "components": [{"type": "AudioSource", "clip": "blip"}]},
    {"name": "Echo", "components": [{"type": "AudioSource", "clip": "blip"}]},
    {"name": "Hum", "components": [{"type": "AudioSource", "clip": "hum", "loop": true}]}]})";

// Sets an environment variable for the test's lifetime.
class ScopedEnvironment {
 public:
  // The old value is copied because setenv may overwrite the storage that getenv points to. The
  // name is kept as a bare pointer, so it must outlive this object; the tests pass literals.
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnvironment() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  // Empty when the variable was not set, so the destructor can tell that from a variable set to an
  // empty text and remove it again.
  std::optional<std::string> old_;
};

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() { platform::BindPlatformTypes(); }

  // The engine comes after its assets: the sounds are read when it starts.
  void Start(const char* sounds = kSounds, bool headless = true) {
    if (sounds) assets.Write("sounds.json", sounds);
    assets.Write("scenes/Sounds.json", kScene);
    platform::EngineOptions options;
    options.assets = assets.Root();
    options.settingsFile = assets.Root() / "settings.json";
    options.headless = headless;
    engine = std::make_unique<platform::Engine>(options);
    ASSERT_TRUE(engine->LoadSceneNow("Sounds"));
  }
  platform::AudioSource& Source(const char* name) {
    return platform::Find(name)->RequireComponent<platform::AudioSource>();
  }
  // Only for runs that record: with an open sound device the pointer is null.
  platform::RecordingAudioBackend& Recorder() { return *engine->audio.Recorder(); }
  // Frames of 0.05 s.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine->RunFrame(0.05);
  }

  // Members are destroyed in reverse order, so the engine goes first, while its asset folder and
  // the log still exist.
  test::TestAssets assets;
  test::LogCapture log;
  std::unique_ptr<platform::Engine> engine;
};

TEST_F(AudioTest, ASourcePlaysForItsClipsLengthInGameTimeAndALoopGoesOn) {
  Start();
  Source("Blip").Play();
  Source("Hum").Play();
  // Nine frames make 0.45 s, just short of blip's 0.5 s; two more make 0.55 s. The margins keep
  // rounding of the sums out of the result.
  Frames(9);
  EXPECT_TRUE(Source("Blip").isPlaying);
  Frames(2);
  EXPECT_FALSE(Source("Blip").isPlaying);
  // Five more seconds, far beyond hum's single second, so only the loop can explain that it still
  // plays.
  Frames(100);
  EXPECT_TRUE(Source("Hum").isPlaying);

  // At half speed the clip lasts twice as long in real time.
  platform::Clock::SetTimeScale(0.5f);
  Source("Blip").Play();
  // 19 frames are 0.95 s of real time but 0.475 s of game time; two more reach 0.525 s.
  Frames(19);
  EXPECT_TRUE(Source("Blip").isPlaying);
  Frames(2);
  EXPECT_FALSE(Source("Blip").isPlaying);
}

TEST_F(AudioTest, PlayingAgainRestartsTheClipSoASourceNeverSoundsTwice) {
  Start();
  Source("Blip").Play();
  Source("Blip").Play();
  Frames(1);
  EXPECT_EQ(Recorder().Sounding(), 1);
  EXPECT_EQ(Recorder().PlaysRecorded(), 2u);
  EXPECT_EQ(Source("Blip").playCount, 2);

  Frames(5);
  Source("Blip").Play();  // at 0.3 s: now it ends at 0.8 s
  // This reaches 0.75 s, when the earlier play would long have ended, so the source can only be
  // sounding through its restart.
  Frames(9);
  EXPECT_TRUE(Source("Blip").isPlaying);
  Frames(2);
  EXPECT_FALSE(Source("Blip").isPlaying);
}

TEST_F(AudioTest, EachSourceHasItsOwnChannelUntilItIsDestroyed) {
  Start();
  Source("Blip").Play();
  Source("Echo").Play();
  Frames(1);
  EXPECT_EQ(Recorder().Sounding(), 2);
  // The voice is checked one frame later, after the engine has had a frame to carry out the
  // destruction.
  platform::Destroy(*platform::Find("Echo"));
  Frames(1);
  EXPECT_EQ(Recorder().Sounding(), 1);
}

TEST_F(AudioTest, AMutedSourcePlaysOnSilentlyAndIsHeardAgainWhereItIs) {
  Start();
  auto& hum = Source("Hum");
  hum.Play();
  Frames(3);
  const auto& played = Recorder().RecentPlay();
  // Refers to the recorder's own entry, so the gain read after each frame is the current one.
  const auto& voice = Recorder().VoiceOn(played.channel);
  hum.mute = true;
  Frames(1);
  EXPECT_EQ(voice.gain, 0.0f);
  EXPECT_TRUE(hum.isPlaying);
  hum.mute = false;
  Frames(1);
  EXPECT_EQ(voice.gain, 1.0f);
  // The start time is unchanged and only one play was recorded: muting changes the gain and does
  // not stop or restart the voice.
  EXPECT_EQ(voice.startedAt, played.at);
  EXPECT_EQ(Recorder().PlaysRecorded(), 1u);

  auto& blip = Source("Blip");
  blip.mute = true;
  blip.Play();
  EXPECT_EQ(Recorder().RecentPlay().gain, 0.0f);  // started muted: silent from the start
}

TEST_F(AudioTest, StopEndsTheVoice) {
  Start();
  Source("Hum").Play();
  Frames(1);
  Source("Hum").Stop();
  Frames(1);
  EXPECT_FALSE(Source("Hum").isPlaying);
  EXPECT_EQ(Recorder().Sounding(), 0);
}

TEST_F(AudioTest, AClipThatIsNotThereIsAnErrorNamingTheSourceAndTheSourceStaysSilent) {
  Start(R"({"clips": {"hum": {"tones": [{"wave": "sine", "seconds": 1}]}}})");
  EXPECT_TRUE(log.Contains("error: AudioSource on /Blip: sounds.json has no clip \"blip\""));
  Source("Blip").Play();
  Frames(1);
  // The call to Play is still counted, though no play reaches the backend.
  EXPECT_EQ(Source("Blip").playCount, 1);
  EXPECT_FALSE(Source("Blip").isPlaying);
  EXPECT_EQ(Recorder().PlaysRecorded(), 0u);
}

TEST_F(AudioTest, ABrokenSoundFileIsOneErrorNamingThePlaceAndTheGameGoesOnSilent) {
  Start(R"({"clips": {"blip": {"tones": [{"wave": "kazoo", "seconds": 1}]}}})");
  // The whole log is compared: once the file is refused, the sources must not add an error each
  // for their missing clips.
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{
                "error: sounds.json: clips.blip.tones[0].wave: \"kazoo\" is not a wave (sine, square, "
                "triangle, saw, noise); the game goes on without sound"}));
  Source("Blip").Play();
  Frames(1);
  EXPECT_FALSE(Source("Blip").isPlaying);
}

TEST_F(AudioTest, WithoutASoundDeviceTheGameRecordsInsteadAfterOneWarning) {
  // SDL takes its audio driver from this variable; a name it does not know makes opening the
  // device fail.
  ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
  Start(kSounds, false);
  ASSERT_NE(engine->audio.Recorder(), nullptr);
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(log.Contains("warning: no sound device"));
  Source("Blip").Play();
  Frames(1);
  EXPECT_TRUE(Source("Blip").isPlaying);
}

TEST_F(AudioTest, TheMixerPlaysEverySourceOnItsOwnChannel) {
  ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
  Start(kSounds, false);
  // No recorder means the real mixer is in use, so from here on the test can only ask the sources
  // themselves.
  ASSERT_EQ(engine->audio.Recorder(), nullptr) << "the silent sound device of SDL opens";
  Source("Hum").Play();
  Source("Blip").Play();
  Source("Blip").Play();
  Source("Hum").mute = true;
  Frames(1);
  EXPECT_TRUE(Source("Hum").isPlaying);
  EXPECT_TRUE(Source("Blip").isPlaying);
  Source("Blip").Stop();
  Frames(1);
  EXPECT_FALSE(Source("Blip").isPlaying);
  EXPECT_TRUE(Source("Hum").isPlaying);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(AudioTest, WhereSoundIsHeardClipsAreMadeAfterTheFirstFrameAndAPlayMeanwhileStartsThen) {
  ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
  Start(kSounds, false);
  ASSERT_EQ(engine->audio.Recorder(), nullptr);
  EXPECT_TRUE(engine->audio.Waiting());
  Source("Hum").Play();
  Source("Blip").Play();
  // Stopping a play that still waits for its clip must cancel it, or blip would start once the
  // clips are made.
  Source("Blip").Stop();
  EXPECT_TRUE(Source("Hum").isPlaying);
  Frames(1);
  // The first frame is over and the clips are still to come, so making them does not delay that
  // frame.
  EXPECT_TRUE(engine->audio.Waiting());
  EXPECT_TRUE(Source("Hum").isPlaying);
  Frames(2);  // the second frame makes the clips and starts the hum; the third reads it back
  EXPECT_FALSE(engine->audio.Waiting());
  EXPECT_TRUE(Source("Hum").isPlaying);
  EXPECT_FALSE(Source("Blip").isPlaying);
  EXPECT_EQ(Source("Hum").playCount, 1);
  EXPECT_TRUE(log.lines.empty());

  // Start builds the new engine before its assignment would free the old one, so without this two
  // engines would exist at once.
  engine.reset();
  Start();
  EXPECT_FALSE(engine->audio.Waiting());  // a recording run makes its clips at once
}

}  // namespace
