// The bot's brain on hand-made sights: it jumps at the end of the floor as late as is safe, only on what
// it saw a reaction ago, takes the air jump near the top of the arc, and aims at the closest threat.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include <glm/geometric.hpp>

#include "bot/BotBrain.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr float kSpeed = 6;  // the ground's scroll, units a second

// The player standing at x 0 on a floor that ends `edgeAt` units ahead at t = 0, scrolling left.
Sight Standing(double time, float edgeAt, std::optional<glm::vec2> enemyAt = std::nullopt) {
  const float edge = edgeAt - kSpeed * static_cast<float>(time);
  Sight sight{time, {}};
  sight.things.push_back({"1:1", "Player", "Player", {0, 0.8f}, {0.8f, 1.6f}});
  sight.things.push_back({"2:1", "Ground", "Ground", {edge - 10, -2}, {20, 4}});
  sight.things.push_back({"3:1", "Ground", "Ground", {edge + 13, -2}, {20, 4}});  // beyond a gap of 3
  if (enemyAt) sight.things.push_back({"4:1", "Wisp(Clone)", "Enemy", *enemyAt, {0.8f, 0.8f}, 2});
  return sight;
}

// Seconds from the start to the first press.
std::optional<double> FirstJump(BotTraits traits, float edgeAt) {
  BotBrain brain(traits, 1);
  for (double time = 0; time < 3; time += kFrame)
    if (brain.Think(Standing(time, edgeAt)).jump) return time;
  return std::nullopt;
}

TEST(BotBrainTest, APerfectBotLeavesTheFloorJustPastItsEnd) {
  // The front (0.4) passes the edge at 4 units ahead after 0.6 s; it leaves 0.6 later in distance.
  const std::optional<double> jump = FirstJump(BotTraits::Perfect(), 4);
  ASSERT_TRUE(jump);
  EXPECT_NEAR(*jump, (4 - 0.4 + 0.6) / kSpeed, kFrame + 1e-6);
}

TEST(BotBrainTest, AHumanLikeBotPressesWithinItsErrorOfThatMoment) {
  const double perfect = *FirstJump(BotTraits::Perfect(), 4);
  for (const BotTraits traits : {BotTraits{0.2, 0.1, 2}, BotTraits{0.2, 0, 0}}) {
    const std::optional<double> jump = FirstJump(traits, 4);
    ASSERT_TRUE(jump);
    EXPECT_NEAR(*jump, perfect, traits.jumpErrorSeconds + kFrame + 1e-6);
  }
}

TEST(BotBrainTest, NothingIsSeenBeforeTheReactionHasPassed) {
  // Already past the moment to leave: a perfect bot jumps once two frames have shown the ground's
  // speed, a human 0.2 s later.
  EXPECT_NEAR(*FirstJump(BotTraits::Perfect(), -0.2f), kFrame, 1e-6);
  EXPECT_NEAR(*FirstJump(BotTraits{0.2, 0, 0}, -0.2f), 0.2 + kFrame, kFrame / 2);
}

TEST(BotBrainTest, TheAirJumpComesNearTheTopOfTheArc) {
  BotBrain brain(BotTraits::Perfect(), 1);
  std::optional<double> first, second;
  for (double time = 0; time < 3 && !second; time += kFrame) {
    Sight sight = Standing(time, 1);
    if (first) sight.things[0].centre.y += 3;  // in the air: nothing under the feet
    if (brain.Think(sight).jump) (first ? second : first) = time;
  }
  ASSERT_TRUE(first && second);
  EXPECT_NEAR(*second - *first, 0.48, kFrame + 1e-6);
}

TEST(BotBrainTest, ItAimsAtTheClosestThreatWithinItsNoise) {
  for (const BotTraits traits : {BotTraits::Perfect(), BotTraits::Human()}) {
    BotBrain brain(traits, 5);
    BotInputs inputs;
    for (double time = 0; time < 0.5; time += kFrame) inputs = brain.Think(Standing(time, 50, glm::vec2(4, 4.94f)));
    ASSERT_TRUE(inputs.aiming);
    EXPECT_NEAR(inputs.aimDegrees, 45, traits.aimNoiseDegrees + 1e-3);  // from the gun, 0.14 above the centre
  }
  BotBrain calm(BotTraits::Perfect(), 5);
  EXPECT_FALSE(calm.Think(Standing(0, 50)).aiming);
}

TEST(BotBrainTest, ItAimsWhereAMovingThreatWillBeWhenTheBulletArrives) {
  // A threat 45 degrees up sinking at 3 units a second: the aim leads it, below the line to it now, by
  // the bullet's flight (24 units a second) over the distance.
  constexpr float kSinking = 3;
  BotBrain brain(BotTraits::Perfect(), 5);
  BotInputs inputs;
  glm::vec2 at;
  for (double time = 0; time < 0.5; time += kFrame) {
    at = glm::vec2(4, 4.94f - kSinking * static_cast<float>(time));
    inputs = brain.Think(Standing(time, 50, at));
  }
  ASSERT_TRUE(inputs.aiming);
  const glm::vec2 gun(0, 0.94f);
  const glm::vec2 seen = at;  // a perfect bot sees the frame it acts in
  const glm::vec2 led = seen + glm::vec2(0, -kSinking) * (glm::length(seen - gun) / 24);
  const float straight = std::atan2(seen.y - gun.y, seen.x - gun.x) * 180 / std::numbers::pi_v<float>;
  const float leading = std::atan2(led.y - gun.y, led.x - gun.x) * 180 / std::numbers::pi_v<float>;
  EXPECT_LT(inputs.aimDegrees, straight - 1);
  EXPECT_NEAR(inputs.aimDegrees, leading, 0.5);
}

}  // namespace
