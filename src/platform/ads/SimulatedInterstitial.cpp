/*
 * Passes the calls of one interstitial on to its slot in the network and counts them. Once
 * destroyed, it ignores further calls. The network must outlive it, because the destructor still
 * removes the slot there.
 */
#include "platform/ads/SimulatedInterstitial.h"

#include "platform/ads/SimulatedAdNetwork.h"

namespace platform {

SimulatedInterstitial::SimulatedInterstitial(SimulatedAdNetwork& network)
    : network_(network), slot_(network.AddSlot(events, false)) {}

void SimulatedInterstitial::Load(const AdRequest&) {
  if (destroyed_) return;
  ++network_.asked_.interstitialLoads;
  network_.Load(slot_);
}

bool SimulatedInterstitial::IsLoaded() const { return !destroyed_ && network_.IsLoaded(slot_); }

void SimulatedInterstitial::Show() {
  if (destroyed_) return;
  ++network_.asked_.interstitialShows;
  network_.Show(slot_);
}

// The destructor calls this too, so the early return keeps an ad destroyed by hand from being
// counted twice.
void SimulatedInterstitial::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  ++network_.asked_.interstitialsDestroyed;
  network_.RemoveSlot(slot_);
}

}  // namespace platform
