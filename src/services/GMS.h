#pragma once
// The process-wide ad service: an interstitial at most once per interstitialBetweenTime seconds of real
// time, and rewarded videos on request, through the build's ad network or, in test mode, tap-to-close
// placeholders. Sounds are muted while an ad is up; the object that asked hears back by named message.
// The same component carries the analytics bridge to the host.

#include <memory>
#include <string>
#include <string_view>

#include "platform/ads/AdNetwork.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "services/AnalyticEvent.h"

class GMS : public platform::Component {
 public:
  static void Bind();
  static inline platform::Ref<GMS> Instance;
  static inline bool IsTestMode = false;
  static inline bool IntestitialVisible = false;
  static inline bool VideoPlaying = false;
  static inline std::string appId, adUnitId_interstitial, adUnitId_video;

  std::string msgToTriggerAfterVideoIsDone;
  std::string msgToTriggerAfterAdIsDone;
  std::string msgToTriggerAfterVideoIsDoneFailed;
  std::unique_ptr<platform::Interstitial> interstitial;
  platform::RewardedVideo* rewardBasedVideo = nullptr;
  int interstialFailTimes = 0;
  bool interstialWasCalled = false;
  float videoStartTime = 0;  // seconds since the scene was loaded
  platform::Ref<platform::SceneObject> msgSender;
  float interstitialLastTime = 0;  // real seconds since start-up
  float interstitialBetweenTime = 30;

  void OnCreate() override;
  void OnStart() override;
  void OnSceneLoading() override;

  void ShowInterstitial(int interstitial, std::string callBackFunction, platform::Ref<platform::SceneObject> sender);
  void ShowRewardVideo(int video, std::string callBackFunctionOK, std::string callBackFunctionFAIL,
                       platform::Ref<platform::SceneObject> sender);
  void CloseInterstital();
  // The placeholder's tap: watched when it was open at least kWatchedSeconds.
  void CloseRewardVideo();
  void CloseRewardVideo(bool shouldRewardPlayer);

  void HandleOnAdLoaded(std::string_view details);
  void HandleOnAdFailedToLoad(std::string_view details);
  void HandleOnAdOpened(std::string_view details);
  void HandleOnAdClosed(std::string_view details);
  void HandleOnAdLeavingApplication(std::string_view details);
  void HandleRewardBasedVideoLoaded(std::string_view details);
  void HandleRewardBasedVideoFailedToLoad(std::string_view details);
  void HandleRewardBasedVideoOpened(std::string_view details);
  void HandleRewardBasedVideoStarted(std::string_view details);
  void HandleRewardBasedVideoRewarded(std::string_view details);
  void HandleRewardBasedVideoClosed(std::string_view details);
  void HandleRewardBasedVideoLeftApplication(std::string_view details);

  void LogAnalyticEvent(AnalyticEvent analyticEvent);
  void SendAnalyticEvent(std::string eventName, std::string eventValue);
  // Calls the host's static method `msg`, with `param` as its one argument or, when empty, with none.
  // A failed call reaches the caller as platform::HostError.
  void SendMessageToNative(std::string msg, std::string param);
  void ReceiveMessage(std::string msg);

  bool IsTestModeOn() const { return IsTestMode; }
  bool IsIntestitialVisible() const { return IntestitialVisible; }
  bool IsVideoPlaying() const { return VideoPlaying; }

 private:
  bool IsTheInstance() const { return Instance.Get() == this; }
  // A build with no ad mode shows nothing and answers nothing, nor does the game while it plays for show
  // (its ad service has no mode then).
  bool AdsAvailable() const;
  void SetUpInterstitial();
  void SetUpRewardedVideo();
  static void MuteSounds(bool mute);
  void ShowPlaceholder(const std::string& message, const char* tapOperation);
  static void RemovePlaceholder();

  platform::AdNetwork* network_ = nullptr;
};
