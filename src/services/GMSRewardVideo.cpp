/*
 * Runs one rewarded video from request to report. A request stores the asker and its two message
 * names, then shows the placeholder in test mode or the network's loaded video. The placeholder's
 * tap or the network's callbacks end in the CloseRewardVideo that takes a verdict, which sends one
 * of the two messages. VideoPlaying ties these together: it turns away a second request while a
 * video is up and lets just the first close report.
 */
#include "platform/object/SceneObject.h"
#include "platform/time/Clock.h"
#include "services/GMS.h"

namespace {
constexpr float kWatchedSeconds = 5.0f;
}  // namespace

void GMS::ShowRewardVideo(int, std::string callBackFunctionOK, std::string callBackFunctionFAIL,
                          platform::Ref<platform::SceneObject> sender) {
  if (!AdsAvailable() || VideoPlaying) return;
  MuteSounds(true);
  msgToTriggerAfterVideoIsDone = std::move(callBackFunctionOK);
  msgSender = sender;
  msgToTriggerAfterVideoIsDoneFailed = std::move(callBackFunctionFAIL);
  if (IsTestMode) {
    ShowPlaceholder("TEST REWARD VIDEO (tap to close)", "CloseRewardVideo");
    VideoPlaying = true;
    videoStartTime = platform::Clock::SinceSceneLoad();
    return;
  }
  if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
    rewardBasedVideo->Show();
    return;
  }
  // Not ready: the asker hears nothing, and a new video loads.
  MuteSounds(false);
  VideoPlaying = false;
  SetUpRewardedVideo();
}

// A tap brings no verdict, so the time open decides: opened at 10.0 s, a tap at 14.9 s sends the
// failure message and one at 15.0 s the success message.
void GMS::CloseRewardVideo() {
  if (!VideoPlaying) return;
  CloseRewardVideo(platform::Clock::SinceSceneLoad() - videoStartTime >= kWatchedSeconds);
}

// One video reports once: only while it plays.
void GMS::CloseRewardVideo(bool shouldRewardPlayer) {
  if (!VideoPlaying) return;
  MuteSounds(false);
  // Cleared before the message goes out, so that an asker who requests another video in reply is
  // not turned away.
  VideoPlaying = false;
  if (IsTestMode)
    RemovePlaceholder();
  else
    SetUpInterstitial();
  if (msgSender)
    msgSender->SendNamedMessage(shouldRewardPlayer ? msgToTriggerAfterVideoIsDone : msgToTriggerAfterVideoIsDoneFailed);
}

void GMS::HandleRewardBasedVideoLoaded(std::string_view) {}

void GMS::HandleRewardBasedVideoFailedToLoad(std::string_view) { CloseRewardVideo(false); }

void GMS::HandleRewardBasedVideoOpened(std::string_view) {
  MuteSounds(true);
  VideoPlaying = true;
  videoStartTime = platform::Clock::SinceSceneLoad();
}

void GMS::HandleRewardBasedVideoStarted(std::string_view details) { HandleRewardBasedVideoOpened(details); }

void GMS::HandleRewardBasedVideoRewarded(std::string_view) { CloseRewardVideo(true); }

// After a reward the video is no longer playing, so closing only reloads.
void GMS::HandleRewardBasedVideoClosed(std::string_view) {
  CloseRewardVideo(false);
  SetUpRewardedVideo();
}

void GMS::HandleRewardBasedVideoLeftApplication(std::string_view) {}
