/*
 * Starts the ad service and prepares its ads, either through a network or as placeholders on the
 * scene's Canvas. One component claims the process-wide instance in OnCreate; OnStart then copies
 * the ad settings and, outside test mode, fetches the network, initializes it and loads both kinds
 * of ad. Network events come back through handlers that hold a weak link to the service, while a
 * placeholder's tap calls a bound operation by name. The test mode and visibility flags are
 * static, so they are shared by all instances, and only the claimed one may reset them.
 */
#include "services/GMS.h"

#include "common/ProcessWideInstance.h"
#include "platform/ads/Ads.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "platform/object/Copy.h"
#include "platform/object/Templates.h"
#include "platform/reflect/Bind.h"
#include "platform/time/Clock.h"
#include "ui/SoundManager.h"

namespace {
constexpr const char* kPlaceholder = "TestInterstitial";
}  // namespace

// Operations are reached by these names, as in the "GMS." names that ShowPlaceholder builds, so
// renaming one here breaks such calls. The last three are bound under names that differ from their
// methods, because two of those names already belong to static flags and the third follows the
// same pattern.
void GMS::Bind() {
  using G = GMS;
  platform::BindComponent<G>("GMS")
      .Field("msgToTriggerAfterVideoIsDone", &G::msgToTriggerAfterVideoIsDone)
      .Field("msgToTriggerAfterAdIsDone", &G::msgToTriggerAfterAdIsDone)
      .Field("msgToTriggerAfterVideoIsDoneFailed", &G::msgToTriggerAfterVideoIsDoneFailed)
      .Field("interstialFailTimes", &G::interstialFailTimes)
      .Field("interstialWasCalled", &G::interstialWasCalled)
      .Field("videoStartTime", &G::videoStartTime)
      .Field("msgSender", &G::msgSender)
      .Field("interstitialLastTime", &G::interstitialLastTime)
      .Field("interstitialBetweenTime", &G::interstitialBetweenTime)
      .Operation<&G::ShowInterstitial>("ShowInterstitial")
      .Operation<&G::ShowRewardVideo>("ShowRewardVideo")
      .Operation<&G::CloseInterstital>("CloseInterstital")
      .Operation<static_cast<void (G::*)()>(&G::CloseRewardVideo)>("CloseRewardVideo")
      .Operation<static_cast<void (G::*)(bool)>(&G::CloseRewardVideo)>("CloseRewardVideo")
      .Operation<&G::HandleOnAdLoaded>("HandleOnAdLoaded")
      .Operation<&G::HandleOnAdFailedToLoad>("HandleOnAdFailedToLoad")
      .Operation<&G::HandleOnAdOpened>("HandleOnAdOpened")
      .Operation<&G::HandleOnAdClosed>("HandleOnAdClosed")
      .Operation<&G::HandleOnAdLeavingApplication>("HandleOnAdLeavingApplication")
      .Operation<&G::HandleRewardBasedVideoLoaded>("HandleRewardBasedVideoLoaded")
      .Operation<&G::HandleRewardBasedVideoFailedToLoad>("HandleRewardBasedVideoFailedToLoad")
      .Operation<&G::HandleRewardBasedVideoOpened>("HandleRewardBasedVideoOpened")
      .Operation<&G::HandleRewardBasedVideoStarted>("HandleRewardBasedVideoStarted")
      .Operation<&G::HandleRewardBasedVideoRewarded>("HandleRewardBasedVideoRewarded")
      .Operation<&G::HandleRewardBasedVideoClosed>("HandleRewardBasedVideoClosed")
      .Operation<&G::HandleRewardBasedVideoLeftApplication>("HandleRewardBasedVideoLeftApplication")
      .Operation<&G::LogAnalyticEvent>("LogAnalyticEvent")
      .Operation<&G::SendAnalyticEvent>("SendAnalyticEvent")
      .Operation<&G::SendMessageToNative>("SendMessageToNative")
      .Operation<&G::ReceiveMessage>("ReceiveMessage")
      .Operation<&G::IsTestModeOn>("IsTestMode")
      .Operation<&G::IsIntestitialVisible>("IntestitialVisible")
      .Operation<&G::IsVideoPlaying>("VideoPlaying");
}

// --- start-up

void GMS::OnCreate() {
  // When the claim is refused nothing is changed, so a second service cannot clear the flags of an
  // ad that the first one is showing.
  if (!ClaimProcessWideInstance(Instance, *this)) return;
  GetObject().name = "GMS";
  IntestitialVisible = VideoPlaying = false;
}

// A test ad's placeholder is a child of the scene's Canvas and goes with the scene (AGAIN pressed from the
// keyboard under it, say): its ad ends there as if closed, unwatched, so that the next one can show.
void GMS::OnSceneLoading() {
  // Only placeholders belong to the scene; ads from the network are left alone when it changes.
  if (!IsTheInstance() || !IsTestMode) return;
  if (IntestitialVisible) CloseInterstital();
  CloseRewardVideo(false);
}

void GMS::OnStart() {
  if (!IsTheInstance()) return;
  const platform::AdSettings& settings = platform::Ads::Settings();
  // Must be set before the network is fetched: in test mode network_ stays null, and both set-up
  // methods then return at once.
  IsTestMode = settings.mode == platform::AdMode::TestPlaceholders;
  appId = settings.appId;
  adUnitId_interstitial = settings.interstitialUnitId;
  adUnitId_video = settings.videoUnitId;
  network_ = IsTestMode ? nullptr : platform::Ads::Network();
  if (network_) {
    // Consent is given as false before Initialize, and the unit ids are already copied above,
    // because the set-up calls below start loading straight away.
    network_->SetConsent(false);
    network_->Initialize(appId);
    SetUpInterstitial();
    SetUpRewardedVideo();
  }
  // No interstitial in the first interstitialBetweenTime seconds.
  interstitialLastTime = platform::Clock::SinceStartup();
}

bool GMS::AdsAvailable() const {
  // The mode is read afresh, so a change to None takes effect at once, while IsTestMode is the
  // copy made in OnStart. In test mode no network is needed; otherwise a null one means no ads.
  return platform::Ads::Settings().mode != platform::AdMode::None && (IsTestMode || network_);
}

// --- the network's ads

namespace {

// A handler that reaches the service only while it exists: the rewarded video outlives any one service.
template <void (GMS::*Handle)(std::string_view)>
platform::AdEvents::Handler HandlerOf(GMS& service) {
  // The lambda keeps a Ref instead of `this`: once the service is gone Get returns null and the
  // event does nothing. The method is a template argument, so one body serves every handler.
  return [target = platform::Ref<GMS>(&service)](std::string_view details) {
    if (GMS* gms = target.Get()) (gms->*Handle)(details);
  };
}

}  // namespace

// Destroys the interstitial it replaces, so that replaced ads and their handlers do not pile up.
void GMS::SetUpInterstitial() {
  if (!network_) return;
  // The old ad is told to end while its pointer is still held; the assignment below then frees it.
  if (interstitial) interstitial->Destroy();
  interstitial = network_->CreateInterstitial(adUnitId_interstitial);
  platform::AdEvents& events = interstitial->events;
  // Each interstitial is a new object with no handlers of its own, so they are attached every
  // time, and before Load, so that no event of the loading is missed.
  events.Attach(platform::AdEvent::Loaded, HandlerOf<&GMS::HandleOnAdLoaded>(*this));
  events.Attach(platform::AdEvent::FailedToLoad, HandlerOf<&GMS::HandleOnAdFailedToLoad>(*this));
  events.Attach(platform::AdEvent::Opening, HandlerOf<&GMS::HandleOnAdOpened>(*this));
  events.Attach(platform::AdEvent::Closed, HandlerOf<&GMS::HandleOnAdClosed>(*this));
  events.Attach(platform::AdEvent::LeavingApplication, HandlerOf<&GMS::HandleOnAdLeavingApplication>(*this));
  interstitial->Load(platform::AdRequest{});
}

// The video object is shared: its handlers are attached once.
void GMS::SetUpRewardedVideo() {
  if (!network_) return;
  // The pointer does not own the video. It is null only on this service's first call; later calls
  // skip the handlers, which would otherwise answer each event twice, and just load the next
  // video.
  if (!rewardBasedVideo) {
    rewardBasedVideo = &network_->SharedRewardedVideo();
    platform::AdEvents& events = rewardBasedVideo->events;
    events.Attach(platform::AdEvent::Loaded, HandlerOf<&GMS::HandleRewardBasedVideoLoaded>(*this));
    events.Attach(platform::AdEvent::FailedToLoad, HandlerOf<&GMS::HandleRewardBasedVideoFailedToLoad>(*this));
    events.Attach(platform::AdEvent::Opening, HandlerOf<&GMS::HandleRewardBasedVideoOpened>(*this));
    events.Attach(platform::AdEvent::Started, HandlerOf<&GMS::HandleRewardBasedVideoStarted>(*this));
    events.Attach(platform::AdEvent::Rewarded, HandlerOf<&GMS::HandleRewardBasedVideoRewarded>(*this));
    events.Attach(platform::AdEvent::Closed, HandlerOf<&GMS::HandleRewardBasedVideoClosed>(*this));
    events.Attach(platform::AdEvent::LeavingApplication, HandlerOf<&GMS::HandleRewardBasedVideoLeftApplication>(*this));
  }
  // The unit id goes in with each load here, whereas the interstitial gets its own when it is
  // created.
  rewardBasedVideo->Load(platform::AdRequest{}, adUnitId_video);
}

// --- sounds and placeholders

void GMS::MuteSounds(bool mute) { SoundManager::Instance->MuteSounds(mute); }

// Both lookups come before the copy, so a missing Canvas or template throws with nothing half
// built. `tapOperation` must be a name bound in Bind.
void GMS::ShowPlaceholder(const std::string& message, const char* tapOperation) {
  platform::SceneObject* canvas = platform::Find("Canvas");
  if (!canvas) throw platform::MissingReference("no object named Canvas to show the test ad on");
  const platform::SceneObject* original = platform::Templates::Current().Get(kPlaceholder);
  if (!original) throw platform::MissingReference(std::string("no template ") + kPlaceholder);
  platform::SceneObject& placeholder = platform::CopyInto(*original, *canvas);
  // RemovePlaceholder finds the copy by this name under Canvas; with another name it would stay on
  // the screen.
  placeholder.name = kPlaceholder;
  auto& button = placeholder.RequireComponent<platform::Button>();
  // A tap calls the operation on this service's own object, with no arguments: "CloseInterstital"
  // becomes "GMS.CloseInterstital".
  button.onClick.push_back({&GetObject(), std::string("GMS.") + tapOperation, {}});
  placeholder.Child(0).RequireComponent<platform::Text>().text = message;
  button.interactable = true;
}

void GMS::RemovePlaceholder() {
  platform::SceneObject* placeholder = platform::Find(std::string("Canvas/") + kPlaceholder);
  // Finding none is normal, so removing twice does no harm.
  if (!placeholder) return;
  // Cleared before the object is destroyed, so that the button can no longer call the service.
  if (auto* button = placeholder->GetComponent<platform::Button>()) button->onClick.clear();
  platform::Destroy(*placeholder);
}
