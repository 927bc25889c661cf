/*
 * Drives the ad and analytics service through its single instance in the loaded gameplay scene,
 * with time moved on by hand in frames of a chosen length. Results are read from the service's
 * static flags, the placeholder object under the canvas, the gem total and the calls noted by the
 * desktop host. The ad mode has to be set before the scene loads, so the test without ads builds
 * its own engine instead of using the fixture.
 */
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "core/GlobalVariables.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/BuildSettings.h"
#include "services/GMS.h"
#include "support/TestEngine.h"

namespace {

// The gameplay scene with the ad service in test mode, in frames of exact binary lengths so that the
// boundaries of the pacing are met exactly.
class GMSTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BindGameTypes();
    harness.engine->ads.SetMode(platform::AdMode::TestPlaceholders);
    ASSERT_TRUE(harness.engine->LoadSceneNow("Gameplay"));
    harness.Frames(1, 0.5);  // the service starts: the pacing counts from 0.5 s
    canvas = platform::Find("Canvas");
  }
  bool PlaceholderShown() const { return platform::Find("Canvas/TestInterstitial") != nullptr; }
  int Gems() const { return GlobalVariables::Instance->totalGems; }

  test::TestEngine harness{platform::BuildSettings::kDefaultAssetRoot};
  platform::SceneObject* canvas = nullptr;
};

// The pacing counts from 0.5 s. After 60 frames the clock is at 30.5 s, a gap of exactly 30, which
// is not enough; one more frame makes it 31.0 s and a gap of 30.5.
TEST_F(GMSTest, AnInterstitialNeedsMoreThanThirtySecondsSinceTheLastOne) {
  harness.Frames(60, 0.5);  // exactly 30 s after start-up
  GMS::Instance->ShowInterstitial(-1, "", canvas);
  EXPECT_FALSE(PlaceholderShown());
  EXPECT_FALSE(GMS::IntestitialVisible);
  harness.Frames(1, 0.5);
  GMS::Instance->ShowInterstitial(-1, "", canvas);
  EXPECT_TRUE(PlaceholderShown());
  EXPECT_TRUE(GMS::IntestitialVisible);
  EXPECT_FLOAT_EQ(GMS::Instance->interstitialLastTime, 31.0f);
}

TEST_F(GMSTest, TheRewardPlaceholderPaysWhenTappedFiveSecondsOrMoreAfterItOpened) {
  struct Case {
    int frames;
    double delta;
    int gemsAfter;
  };
  // The totals run on from case to case: 5.0 s pays one gem and gives 4, 6.0 s gives 5, and 4.9 s
  // pays nothing and leaves 5. Reordering the rows changes the expected numbers.
  const Case cases[] = {{20, 0.25, 4}, {24, 0.25, 5}, {49, 0.1, 5}};  // 5.0 s, 6.0 s, 4.9 s
  for (const Case& c : cases) {
    GMS::Instance->ShowRewardVideo(0, "OnVideoWatched", "OnVideoFailed", canvas);
    harness.Frames(c.frames, c.delta);
    GMS::Instance->CloseRewardVideo();
    EXPECT_EQ(Gems(), c.gemsAfter) << c.frames << " frames of " << c.delta;
    EXPECT_FALSE(GMS::VideoPlaying);
    // The playing flag must drop at once, but the placeholder is looked for only after another
    // frame.
    harness.Frames(1, 0.25);
    EXPECT_FALSE(PlaceholderShown());
  }
}

TEST_F(GMSTest, TheAnalyticsBridgeAlwaysSendsTheSemicolonAndAnEmptyParameterAsNoArgument) {
  const platform::DesktopHost& host = harness.engine->desktopHost;
  GMS::Instance->LogAnalyticEvent(AnalyticEvent::PASS_1K);
  EXPECT_TRUE(host.Calls().empty());
  GMS::Instance->SendAnalyticEvent("PASS_1K", "");
  GMS::Instance->SendAnalyticEvent("", "");
  GMS::Instance->SendMessageToNative("SendAnalyticEvent", "");
  // An assertion that stops the test, since the lines below index into the list. The count of 3
  // also shows that LogAnalyticEvent added no call.
  ASSERT_EQ(host.Calls().size(), 3u);
  EXPECT_EQ(host.Calls()[0].argument, "PASS_1K;");
  EXPECT_EQ(host.Calls()[1].argument, ";");
  EXPECT_EQ(host.Calls()[2].argument, std::nullopt);
  // An operation the host refuses throws, and the check after it shows that the failed call leaves
  // no handle open either.
  EXPECT_THROW(GMS::Instance->SendMessageToNative("OpenStore", "200"), platform::HostError);
  EXPECT_EQ(host.OpenHandles(), 0u);
}

TEST(GMSWithoutAds, ABuildWithoutAdsShowsNothingAndMutesNothing) {
  BindGameTypes();
  test::TestEngine harness{platform::BuildSettings::kDefaultAssetRoot};
  harness.engine->ads.SetMode(platform::AdMode::None);
  ASSERT_TRUE(harness.engine->LoadSceneNow("Gameplay"));
  harness.Frames(1, 0.5);
  // With the first frame this makes 31.5 s, 31 of them since the service started, so the
  // thirty-second pacing cannot be what holds the interstitial back.
  harness.Frames(62, 0.5);
  GMS::Instance->ShowInterstitial(-1, "", nullptr);
  GMS::Instance->ShowRewardVideo(0, "OnVideoWatched", "OnVideoFailed", platform::Find("Canvas"));
  harness.Frames(1);
  EXPECT_FALSE(GMS::IntestitialVisible);
  EXPECT_FALSE(GMS::VideoPlaying);
  EXPECT_EQ(platform::Find("Canvas/TestInterstitial"), nullptr);
  EXPECT_FALSE(platform::Find("SoundManager/GameMusic")->RequireComponent<platform::AudioSource>().mute);
  // events reported without a network (as a script can) end without one too
  GMS::Instance->interstialWasCalled = true;
  GMS::Instance->HandleOnAdFailedToLoad("no fill");
  GMS::Instance->HandleRewardBasedVideoOpened("");
  GMS::Instance->HandleRewardBasedVideoRewarded("");
  EXPECT_FALSE(GMS::VideoPlaying);
  EXPECT_EQ(GMS::Instance->interstitial, nullptr);
}

}  // namespace
