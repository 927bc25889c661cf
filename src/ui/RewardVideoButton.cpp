/*
 * Checks the advertising mode once, on creation, and turns its own object off when that mode is
 * None.
 */
#include "ui/RewardVideoButton.h"

#include "platform/ads/Ads.h"
#include "platform/object/SceneObject.h"
#include "platform/reflect/Bind.h"

void RewardVideoButton::Bind() { platform::BindComponent<RewardVideoButton>("RewardVideoButton"); }

void RewardVideoButton::OnCreate() {
  if (platform::Ads::Settings().mode == platform::AdMode::None) GetObject().SetActive(false);
}
