#pragma once
// An interstitial of the simulated network: a handle on one of its slots.

#include "platform/ads/AdNetwork.h"

namespace platform {

class SimulatedAdNetwork;

class SimulatedInterstitial : public Interstitial {
 public:
  explicit SimulatedInterstitial(SimulatedAdNetwork& network);
  ~SimulatedInterstitial() override { Destroy(); }
  SimulatedInterstitial(const SimulatedInterstitial&) = delete;
  SimulatedInterstitial& operator=(const SimulatedInterstitial&) = delete;

  void Load(const AdRequest& request) override;
  bool IsLoaded() const override;
  void Show() override;
  void Destroy() override;

 private:
  SimulatedAdNetwork& network_;
  int slot_;
  bool destroyed_ = false;
};

}  // namespace platform
