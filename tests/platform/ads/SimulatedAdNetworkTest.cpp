/*
 * Drives the simulated ad network through a running test engine, frame by frame, and compares the
 * events heard with the exact list expected. An ad is created, given recording handlers, loaded
 * and shown, and its events arrive only as frames pass. The tests therefore alternate calls on the
 * ad with stretches of game time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/PlatformTypes.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/ads/SimulatedAdScreen.h"
#include "support/TestEngine.h"

namespace {

using platform::AdEvent;

// The simulated network of a running engine, with a log of the events that reach an interstitial.
class SimulatedAdNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::BindPlatformTypes(); }

  platform::SimulatedAdNetwork& Network() { return harness.engine->ads.Simulated(); }
  // Attaches one handler to each of the six events. An entry is the name, the event's number and
  // any details, such as "ad:1 no fill". The handlers hold `this`, so they write into the
  // fixture's own log.
  void Record(platform::AdEvents& events, const std::string& who) {
    for (AdEvent event : {AdEvent::Loaded, AdEvent::FailedToLoad, AdEvent::Opening, AdEvent::Started, AdEvent::Rewarded,
                          AdEvent::Closed})
      events.Attach(event, [this, who, event](std::string_view details) {
        heard.push_back(who + ":" + std::to_string(static_cast<int>(event)) +
                        (details.empty() ? "" : " " + std::string(details)));
      });
  }
  // Turns seconds into frames at 60 a second; the added half rounds to the nearest, so 0.1 s is 6
  // frames.
  void Seconds(double seconds) { harness.Frames(static_cast<int>(seconds * 60 + 0.5)); }

  test::TestEngine harness;
  std::vector<std::string> heard;
};

// The digits are the values of AdEvent, so reordering that enum changes these texts.
const std::string kLoaded = "ad:0", kFailed = "ad:1", kOpening = "ad:2", kClosed = "ad:5";

TEST_F(SimulatedAdNetworkTest, ALoadEndsAfterItsDelayAsFillAndFailuresSay) {
  auto ad = Network().CreateInterstitial("unit");
  Record(ad->events, "ad");
  ad->Load({});
  // Stops 0.1 s short of the delay, and the next 0.2 s step over its end.
  Seconds(platform::SimulatedAdNetwork::kLoadSeconds - 0.1);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(ad->IsLoaded());
  Seconds(0.2);
  EXPECT_EQ(heard, std::vector<std::string>{kLoaded});
  EXPECT_TRUE(ad->IsLoaded());

  Network().FailNextLoad();
  ad->Load({});
  Seconds(1.1);
  ad->Load({});  // the failure was for the next load only
  Seconds(1.1);
  Network().SetFill(false);
  ad->Load({});
  Seconds(1.1);
  EXPECT_EQ(heard, (std::vector<std::string>{kLoaded, kFailed + " the load failed", kLoaded, kFailed + " no fill"}));
  // The ad had loaded before, but a failed load leaves it with nothing to show.
  EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(SimulatedAdNetworkTest, ADestroyedAdReportsNothingAndMayBeDestroyedByItsOwnHandler) {
  auto dropped = Network().CreateInterstitial("unit");
  Record(dropped->events, "dropped");
  dropped->Load({});
  // Destroyed while its load is pending: the delay passes below and no entry of "dropped" may
  // appear.
  dropped->Destroy();
  std::unique_ptr<platform::Interstitial> ad = Network().CreateInterstitial("unit");
  // Destroys the ad in the middle of its own event. The handler after it must still be called, so
  // raising the event cannot depend on the ad being alive.
  ad->events.Attach(AdEvent::Loaded, [&](std::string_view) { ad.reset(); });
  ad->events.Attach(AdEvent::Loaded, [&](std::string_view) { heard.push_back("second handler"); });
  ad->Load({});
  Seconds(1.1);
  EXPECT_EQ(heard, std::vector<std::string>{"second handler"});
  EXPECT_EQ(ad, nullptr);
  EXPECT_EQ(Network().LiveInterstitials(), 0);
}

TEST_F(SimulatedAdNetworkTest, AShownAdOpensItsScreenAndReportsBetweenFrames) {
  auto ad = Network().CreateInterstitial("unit");
  Record(ad->events, "ad");
  ad->Load({});
  ad->Show();  // while loading: it shows once loaded
  EXPECT_FALSE(Network().AdOnScreen());
  Seconds(1.1);
  EXPECT_TRUE(Network().AdOnScreen());
  EXPECT_EQ(heard, (std::vector<std::string>{kLoaded, kOpening}));
  ASSERT_NE(platform::Find("SimulatedAd"), nullptr);

  // Closing takes the ad off the screen at once, but the event waits for the next frame; the count
  // of 2 below shows that nothing was heard in between.
  platform::Find("SimulatedAd")->RequireComponent<platform::SimulatedAdScreen>().Close();
  EXPECT_FALSE(Network().AdOnScreen());
  EXPECT_EQ(heard.size(), 2u);
  harness.Frames(1);
  EXPECT_EQ(heard.back(), kClosed);
  EXPECT_EQ(platform::Find("SimulatedAd"), nullptr);
  EXPECT_FALSE(ad->IsLoaded());  // an ad is shown once
  EXPECT_FALSE(Network().CloseAdOnScreen());
}

TEST_F(SimulatedAdNetworkTest, TheVideoPaysWhenItsCountdownEndsAndIsSharedByEveryCaller) {
  platform::RewardedVideo& video = Network().SharedRewardedVideo();
  EXPECT_EQ(&video, &Network().SharedRewardedVideo());
  Record(video.events, "video");
  video.Load({}, "unit");
  Seconds(1.1);
  video.Show();
  // 0.2 s before the end the video has opened and started but not paid. The next 0.3 s carry it
  // past the end, and the reward comes before the ad is closed.
  Seconds(platform::SimulatedAdNetwork::kAdSeconds - 0.2);
  EXPECT_EQ(heard, (std::vector<std::string>{"video:0", "video:2", "video:3"}));
  Seconds(0.3);
  EXPECT_EQ(heard.back(), "video:4");
  ASSERT_TRUE(Network().CloseAdOnScreen());
  harness.Frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"video:0", "video:2", "video:3", "video:4", "video:5"}));
  // The six that Record attached, one for each event.
  EXPECT_EQ(Network().VideoHandlers(), 6u);
}

}  // namespace
