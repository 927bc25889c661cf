/*
 * Passes the calls of the shared rewarded video on to its slot and counts them; the slot is never
 * removed, and the request and ad unit are ignored.
 */
#include "platform/ads/SimulatedRewardedVideo.h"

#include "platform/ads/SimulatedAdNetwork.h"

namespace platform {

SimulatedRewardedVideo::SimulatedRewardedVideo(SimulatedAdNetwork& network)
    : network_(network), slot_(network.AddSlot(events, true)) {}

void SimulatedRewardedVideo::Load(const AdRequest&, std::string_view) {
  ++network_.asked_.videoLoads;
  network_.Load(slot_);
}

bool SimulatedRewardedVideo::IsLoaded() const { return network_.IsLoaded(slot_); }

void SimulatedRewardedVideo::Show() {
  ++network_.asked_.videoShows;
  network_.Show(slot_);
}

}  // namespace platform
