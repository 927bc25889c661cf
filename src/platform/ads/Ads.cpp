/*
 * Hands out the current service's own network, so the pointer is good only while that service
 * lives.
 */
#include "platform/ads/Ads.h"

namespace platform {

AdNetwork* Ads::Network() {
  Ads& ads = Current();
  return ads.settings_.mode == AdMode::Simulated ? &ads.simulated_ : nullptr;
}

}  // namespace platform
