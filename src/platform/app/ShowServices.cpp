/*
 * Members are built folder first and scopes last, so on destruction the scopes end before the
 * services they point to, and the folder goes after the store inside it.
 */
#include "platform/app/ShowServices.h"

#include <type_traits>
#include <utility>
#include <variant>

namespace platform {

namespace {

AdSettings WithoutAds(AdSettings settings) {
  settings.mode = AdMode::None;
  return settings;
}

}  // namespace

// `folder` must not be null: the store's path is read from it.
ShowServices::ShowServices(std::unique_ptr<PrivateFolder> folder, const StoredSettings& players, const AdSettings& ads)
    : folder_(std::move(folder)),
      settings_(folder_->Path() / "settings.json"),
      host_(mutedHost_),
      ads_(WithoutAds(ads)),
      settingsScope_(settings_),
      hostScope_(host_),
      adsScope_(ads_) {
  for (const auto& entry : players.Contents()) {
    const std::string& key = entry.first;
    std::visit(
        [this, &key](const auto& held) {
          using Held = std::decay_t<decltype(held)>;
          // The held type picks the setter, so an int 3 stays an int; stored as a float, GetInt
          // would give its fallback.
          if constexpr (std::is_same_v<Held, int>) settings_.SetInt(key, held);
          else if constexpr (std::is_same_v<Held, float>) settings_.SetFloat(key, held);
          else settings_.SetString(key, held);
        },
        entry.second);
  }
}

}  // namespace platform
