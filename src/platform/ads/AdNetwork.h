#pragma once
// AdNetwork: what the game asks of an ad network, whatever serves the ads (the simulated network here;
// a phone build implements it over the phone's own ad library). Its events reach the game on the main
// thread, between frames.

#include <memory>
#include <string_view>

#include "platform/ads/AdEvents.h"

namespace platform {

// An ad request with default content: no keywords, test devices or extras.
struct AdRequest {};

// A full-screen ad shown between moments of play. Reports Loaded, FailedToLoad, Opening, Closed and
// LeavingApplication.
class Interstitial {
 public:
  virtual ~Interstitial() = default;
  AdEvents events;
  virtual void Load(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  // Frees the ad: it reports nothing afterwards.
  virtual void Destroy() = 0;
};

// The one rewarded video of the process. Reports Loaded, FailedToLoad, Opening, Started, Rewarded
// (watched to the end), Closed and LeavingApplication.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  AdEvents events;
  virtual void Load(const AdRequest& request, std::string_view adUnitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  // The mediation partner's consent flag for personalised ads.
  virtual void SetConsent(bool consent) = 0;
  virtual void Initialize(std::string_view appId) = 0;
  virtual std::unique_ptr<Interstitial> CreateInterstitial(std::string_view adUnitId) = 0;
  // The same object on every call.
  virtual RewardedVideo& SharedRewardedVideo() = 0;
};

}  // namespace platform
