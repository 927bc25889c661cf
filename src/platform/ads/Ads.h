#pragma once
// Ads: the ad service of the engine. It holds the build's ad settings (project.json "ads") and the
// network that mode talks to: the simulated network, or none (the test placeholders of the game need
// no network). Its events go out between frames.

#include <utility>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/base/Current.h"
#include "platform/base/Project.h"

namespace platform {

class Ads : public CurrentService<Ads> {
 public:
  explicit Ads(AdSettings settings) : settings_(std::move(settings)) {}

  static const AdSettings& Settings() { return Current().settings_; }
  // Null unless the mode is Simulated.
  static AdNetwork* Network();

  // A run may choose its mode before the game's ad service starts (scripts, tests).
  void SetMode(AdMode mode) { settings_.mode = mode; }
  SimulatedAdNetwork& Simulated() { return simulated_; }
  void DeliverDue(double realNow) { simulated_.DeliverDue(realNow); }

 private:
  AdSettings settings_;
  SimulatedAdNetwork simulated_;
};

}  // namespace platform
