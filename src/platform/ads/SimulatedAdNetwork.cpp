/*
 * Stands in for an ad service with a table of slots, a queue of timed events and at most one panel
 * on screen. Loads, shows, closes and rewards are reported by queueing events, and DeliverDue
 * passes the due ones to the handlers of each ad. DeliverDue also sets the clock that new events
 * are timed from, so it has to be called regularly or no load ever ends. Slot numbers count up and
 * are not reused, so an event left over from a removed ad finds no slot and is dropped.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include "platform/ads/SimulatedAdScreen.h"
#include "platform/ads/SimulatedInterstitial.h"
#include "platform/ads/SimulatedRewardedVideo.h"
#include "platform/object/World.h"

namespace platform {

namespace {
// Real time is a sum of decimal deltas headless; an event due within this is due.
constexpr double kTolerance = 1e-9;
}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork() = default;

SimulatedAdNetwork::~SimulatedAdNetwork() {
  // The panel can outlive the network; without its pointer its later calls do nothing.
  if (screen_) screen_->RequireComponent<SimulatedAdScreen>().network_ = nullptr;
}

std::unique_ptr<Interstitial> SimulatedAdNetwork::CreateInterstitial(std::string_view) {
  ++asked_.interstitialsCreated;
  return std::make_unique<SimulatedInterstitial>(*this);
}

RewardedVideo& SimulatedAdNetwork::SharedRewardedVideo() {
  if (!video_) video_ = std::make_unique<SimulatedRewardedVideo>(*this);
  return *video_;
}

size_t SimulatedAdNetwork::VideoHandlers() const { return video_ ? video_->events.HandlerCount() : 0; }

int SimulatedAdNetwork::AddSlot(const AdEvents& events, bool rewarded) {
  slots_.emplace(nextSlot_, Slot{&events, rewarded});
  return nextSlot_++;
}

void SimulatedAdNetwork::RemoveSlot(int slot) { slots_.erase(slot); }

void SimulatedAdNetwork::Load(int slot) {
  Slot& ad = slots_.at(slot);
  ad.loading = true;
  ad.loaded = false;
  // A failure asked for wins over missing fill, and it is used up by this one load.
  const char* failure = failNextLoad_ ? "the load failed" : !fill_ ? "no fill" : nullptr;
  failNextLoad_ = false;
  if (failure)
    Queue(slot, AdEvent::FailedToLoad, failure, kLoadSeconds);
  else
    Queue(slot, AdEvent::Loaded, {}, kLoadSeconds);
}

bool SimulatedAdNetwork::IsLoaded(int slot) const {
  const auto found = slots_.find(slot);
  return found != slots_.end() && found->second.loaded;
}

void SimulatedAdNetwork::Show(int slot) {
  if (AdOnScreen()) return;
  Slot& ad = slots_.at(slot);
  if (ad.loaded)
    Open(slot);
  else if (ad.loading)
    ad.showWhenLoaded = true;
}

void SimulatedAdNetwork::Open(int slot) {
  Slot& ad = slots_.at(slot);
  ad.loaded = false;  // an ad is shown once
  ad.showWhenLoaded = false;
  onScreen_ = slot;
  screen_ = &SimulatedAdScreen::Open(*this, ad.rewarded, now_);
  Queue(slot, AdEvent::Opening);
  if (ad.rewarded) Queue(slot, AdEvent::Started);
}

bool SimulatedAdNetwork::CloseAdOnScreen() {
  if (!AdOnScreen()) return false;
  const int slot = onScreen_;
  onScreen_ = kNone;
  Destroy(screen_);
  screen_ = nullptr;
  Queue(slot, AdEvent::Closed);
  return true;
}

void SimulatedAdNetwork::CountdownEnded() {
  // An interstitial can be destroyed while its panel is still up, so its slot may be gone here.
  const auto found = slots_.find(onScreen_);
  if (found != slots_.end() && found->second.rewarded) Queue(onScreen_, AdEvent::Rewarded);
}

void SimulatedAdNetwork::Queue(int slot, AdEvent event, std::string details, double delay) {
  pending_.push_back({now_ + delay, slot, event, std::move(details)});
}

void SimulatedAdNetwork::DeliverDue(double realNow) {
  now_ = realNow;
  if (pending_.empty()) return;
  // Events queued while delivering wait for the next frame.
  delivering_.clear();
  // Kept events move down over the delivered ones, in order: with dues 1, 5, 2 at time 2, the
  // event due at 5 moves to index 0 and the tail from index 1 is erased.
  size_t kept = 0;
  for (size_t i = 0; i < pending_.size(); ++i) {
    // Ten deltas of 0.1 add up to 0.9999999999999999, which would miss an event due at 1.0 without
    // the tolerance.
    if (pending_[i].due <= realNow + kTolerance)
      delivering_.push_back(std::move(pending_[i]));
    else if (kept++ != i)
      pending_[kept - 1] = std::move(pending_[i]);
  }
  pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(kept), pending_.end());
  for (const Pending& event : delivering_) Deliver(event);
}

void SimulatedAdNetwork::Deliver(const Pending& event) {
  const auto found = slots_.find(event.slot);
  if (found == slots_.end()) return;  // destroyed meanwhile
  Slot& ad = found->second;
  const bool loadEnded = event.event == AdEvent::Loaded || event.event == AdEvent::FailedToLoad;
  // Has to be read before showWhenLoaded is cleared and before the handlers run, as they may
  // remove the slot.
  const bool openNow = event.event == AdEvent::Loaded && ad.showWhenLoaded;
  if (loadEnded) {
    ad.loading = false;
    ad.loaded = event.event == AdEvent::Loaded;
    ad.showWhenLoaded = false;
  }
  // The handlers may destroy the ad, and with it its slot.
  ad.events->Report(event.event, event.details);
  // A Loaded handler may have shown an ad itself, hence the second look at the screen.
  if (openNow && slots_.contains(event.slot) && !AdOnScreen()) Open(event.slot);
}

}  // namespace platform
