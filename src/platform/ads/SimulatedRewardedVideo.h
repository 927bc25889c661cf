#pragma once
// The rewarded video of the simulated network: slot 0 of it, for the whole process.

#include "platform/ads/AdNetwork.h"

namespace platform {

class SimulatedAdNetwork;

class SimulatedRewardedVideo : public RewardedVideo {
 public:
  explicit SimulatedRewardedVideo(SimulatedAdNetwork& network);

  void Load(const AdRequest& request, std::string_view adUnitId) override;
  bool IsLoaded() const override;
  void Show() override;

 private:
  SimulatedAdNetwork& network_;
  int slot_;
};

}  // namespace platform
