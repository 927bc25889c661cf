#include "platform/object/SceneObject.h"
#include "platform/time/Clock.h"
#include "services/GMS.h"

// 30.0 seconds exactly after the last one is still too early.
void GMS::ShowInterstitial(int, std::string callBackFunction, platform::Ref<platform::SceneObject> sender) {
  if (!AdsAvailable() || IntestitialVisible) return;
  const float now = platform::Clock::SinceStartup();
  if (now - interstitialLastTime <= interstitialBetweenTime) return;
  interstitialLastTime = now;
  msgToTriggerAfterAdIsDone = std::move(callBackFunction);
  msgSender = sender;
  MuteSounds(true);
  if (IsTestMode) {
    ShowPlaceholder("TEST INTERSTITIAL AD (tap to close)", "CloseInterstital");
    IntestitialVisible = true;
    return;
  }
  interstialWasCalled = true;
  if (!interstitial || !interstitial->IsLoaded()) {
    ++interstialFailTimes;
    SetUpInterstitial();
  }
  interstitial->Show();
}

void GMS::CloseInterstital() {
  interstialWasCalled = false;
  MuteSounds(false);
  if (!IntestitialVisible) return;
  // The wait for the next one counts from the end of this one.
  interstitialLastTime = platform::Clock::SinceStartup();
  IntestitialVisible = false;
  if (msgSender && !msgToTriggerAfterAdIsDone.empty()) msgSender->SendNamedMessage(msgToTriggerAfterAdIsDone);
  if (IsTestMode)
    RemovePlaceholder();
  else
    SetUpInterstitial();
}

void GMS::HandleOnAdLoaded(std::string_view) {}

void GMS::HandleOnAdFailedToLoad(std::string_view) {
  if (!interstialWasCalled) {
    SetUpInterstitial();
    return;
  }
  if (++interstialFailTimes > 3) {
    interstialFailTimes = 0;
    CloseInterstital();
    return;
  }
  SetUpInterstitial();
  if (interstitial) interstitial->Show();
}

void GMS::HandleOnAdOpened(std::string_view) {
  MuteSounds(true);
  IntestitialVisible = true;
  videoStartTime = platform::Clock::SinceSceneLoad();
  interstialFailTimes = 0;
}

// Closing sets up a fresh interstitial, which destroys the one shown; when nothing was marked visible,
// the fresh one is set up here, so that exactly one is loading.
void GMS::HandleOnAdClosed(std::string_view) {
  const bool wasVisible = IntestitialVisible;
  CloseInterstital();
  if (!wasVisible) SetUpInterstitial();
  interstialFailTimes = 0;
}

void GMS::HandleOnAdLeavingApplication(std::string_view) {}
