/*
 * Tints a list of renderers, and plays the hurt flash as a routine that suspends between tints.
 */
#include "enemies/HurtFlash.h"

namespace {

constexpr double kPhaseSeconds = 0.3;

}  // namespace

void ChangeBodyPartsTint(const BodyParts& bodyParts, platform::Color color) {
  for (const auto& part : bodyParts) part->material.color = color;
}

platform::Routine HurtFlash(const BodyParts& bodyParts, bool& isDamageAnimationGoing) {
  ChangeBodyPartsTint(bodyParts, platform::Color{1, 0, 0, 1});
  co_await platform::WaitSeconds(kPhaseSeconds);
  // White is written outright: the colours from before the flash are not kept or restored.
  ChangeBodyPartsTint(bodyParts, platform::Color{1, 1, 1, 1});
  co_await platform::WaitSeconds(kPhaseSeconds);
  isDamageAnimationGoing = false;
  co_await platform::NextFrame();
}
