#pragma once
// SimulatedAdNetwork: an ad network of our own for the desktop and for tests. An ad loads after
// kLoadSeconds of real time, unless the network has no fill or was told to fail the next load; a shown
// ad is a full-screen panel (SimulatedAdScreen) with a countdown and a close control. A rewarded video
// pays when its countdown ends. Events are queued and delivered between frames (DeliverDue).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/object/Ref.h"

namespace platform {

class SceneObject;
class SimulatedRewardedVideo;

class SimulatedAdNetwork : public AdNetwork {
 public:
  static constexpr double kLoadSeconds = 1.0;
  static constexpr double kAdSeconds = 5.0;

  // What the game has asked of the network, for scripts and tests.
  struct Asked {
    std::string appId;  // empty until initialised
    bool consent = false;
    int interstitialsCreated = 0;
    int interstitialsDestroyed = 0;
    int interstitialLoads = 0;
    int interstitialShows = 0;
    int videoLoads = 0;
    int videoShows = 0;
  };

  SimulatedAdNetwork();
  ~SimulatedAdNetwork() override;
  SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
  SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

  void SetConsent(bool consent) override { asked_.consent = consent; }
  void Initialize(std::string_view appId) override { asked_.appId = appId; }
  std::unique_ptr<Interstitial> CreateInterstitial(std::string_view adUnitId) override;
  RewardedVideo& SharedRewardedVideo() override;

  // Without fill every load fails with "no fill".
  void SetFill(bool fill) { fill_ = fill; }
  void FailNextLoad() { failNextLoad_ = true; }
  // As the close control does; false when no ad is on screen.
  bool CloseAdOnScreen();
  bool AdOnScreen() const { return onScreen_ != kNone; }
  // Delivers the events that are due by `realNow` (seconds of real time), in the order queued.
  void DeliverDue(double realNow);

  const Asked& WhatWasAsked() const { return asked_; }
  int LiveInterstitials() const { return asked_.interstitialsCreated - asked_.interstitialsDestroyed; }
  size_t VideoHandlers() const;

 private:
  friend class SimulatedInterstitial;
  friend class SimulatedRewardedVideo;
  friend class SimulatedAdScreen;

  static constexpr int kNone = -1;
  // One ad the network serves: the video is slot 0, each interstitial its own.
  struct Slot {
    const AdEvents* events;
    bool rewarded;
    bool loading = false;
    bool loaded = false;
    bool showWhenLoaded = false;  // a show asked while loading waits for the load
  };
  struct Pending {
    double due;
    int slot;
    AdEvent event;
    std::string details;
  };

  int AddSlot(const AdEvents& events, bool rewarded);
  void RemoveSlot(int slot);
  void Load(int slot);
  bool IsLoaded(int slot) const;
  void Show(int slot);
  void Open(int slot);
  void CountdownEnded();
  void Queue(int slot, AdEvent event, std::string details = {}, double delay = 0);
  void Deliver(const Pending& event);

  std::map<int, Slot> slots_;
  std::vector<Pending> pending_;
  std::vector<Pending> delivering_;
  int nextSlot_ = 0;
  bool fill_ = true;
  bool failNextLoad_ = false;
  double now_ = 0;
  Asked asked_;
  int onScreen_ = kNone;
  Ref<SceneObject> screen_;
  std::unique_ptr<SimulatedRewardedVideo> video_;
};

}  // namespace platform
