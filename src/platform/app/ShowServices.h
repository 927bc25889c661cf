#pragma once
// ShowServices: what the game plays on while it plays for show (the main menu's attract mode), current
// for the object's lifetime: a store of its own in a private folder, seeded with a copy of the player's
// settings (so that the sound, the language and the upgrades are the player's), a muted host, and no
// ads. Nothing the show does reaches the player's store, host or ad network; the folder goes with it.

#include <memory>

#include "platform/ads/Ads.h"
#include "platform/host/Host.h"
#include "platform/host/MutedHost.h"
#include "platform/storage/PrivateFolder.h"
#include "platform/storage/StoredSettings.h"

namespace platform {

class ShowServices {
 public:
  // `folder`: one that was made (its Path is not empty).
  ShowServices(std::unique_ptr<PrivateFolder> folder, const StoredSettings& players, const AdSettings& ads);
  ShowServices(const ShowServices&) = delete;
  ShowServices& operator=(const ShowServices&) = delete;

 private:
  std::unique_ptr<PrivateFolder> folder_;
  StoredSettings settings_;
  MutedHost mutedHost_;
  Host host_;
  Ads ads_;
  CurrentService<StoredSettings>::Scope settingsScope_;
  CurrentService<Host>::Scope hostScope_;
  CurrentService<Ads>::Scope adsScope_;
};

}  // namespace platform
