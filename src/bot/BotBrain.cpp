#include "bot/BotBrain.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/geometric.hpp>

#include "common/CollisionTags.h"

namespace {

// What a player learns of the game in a few runs.
constexpr double kSecondsToTheTopOfAJump = 0.48;  // the air jump goes best at the top of the arc
constexpr float kFeetOnTheGround = 0.15f;         // the feet this close to a top stand on it
constexpr float kTakeOffOverhang = 0.6f;          // leave the floor when its end is this far past the front
constexpr float kRiseLead = 1.8f;                 // and meet a rise this far ahead
constexpr float kBulletSpeed = 24;
constexpr float kGunAboveCentre = 0.14f;
constexpr double kAimNoiseHeldSeconds = 0.25;     // a hand's wobble is slower than a frame
constexpr float kBossDistanceAllowance = 6;       // a boss far away waits while smaller things come close
// What hangs over the way up is the next thing to clear when a jump is due soon (or under way).
constexpr double kJumpDueWithin = 1.2;
constexpr float kOverTheWayUp = 3;  // units either side of the player
constexpr float kInTheWayUrgency = 0.25f;

bool IsBoss(const SeenThing& thing) { return thing.name.starts_with("Boss") && !thing.name.ends_with("(Clone)"); }

}  // namespace

BotBrain::BotBrain(BotTraits traits, std::uint32_t seed) : traits_(traits), random_(seed) {}

double BotBrain::Error(double most) {
  if (most <= 0) return 0;
  return std::uniform_real_distribution<double>(-most, most)(random_);
}

BotInputs BotBrain::Think(const Sight& now) {
  memory_.push_back(now);
  // Keep what the reaction still needs, and one frame more for motion.
  while (memory_.size() > 2 && memory_[2].time <= now.time - traits_.reactionSeconds) memory_.pop_front();

  const Seen seen = Perceived(now.time);
  if (seen.sight) {
    PlanJumps(seen, now.time);
    if (const std::optional<float> aim = ChooseAim(seen, now.time)) aimDegrees_ = *aim, aiming_ = true;
  }

  BotInputs inputs;
  inputs.aiming = aiming_;
  inputs.aimDegrees = aimDegrees_;
  for (std::optional<double>* press : {&pressAt_, &airJumpAt_}) {
    if (!*press || **press > now.time + 1e-9) continue;
    press->reset();
    inputs.jump = true;
  }
  if (inputs.jump) {
    lastPress_ = now.time;
    if (++pressesSinceLanding_ == 1)
      airJumpAt_ = now.time + std::max(0.0, kSecondsToTheTopOfAJump + Error(traits_.jumpErrorSeconds));
  }
  return inputs;
}

BotBrain::Seen BotBrain::Perceived(double now) const {
  Seen seen;
  for (const Sight& sight : memory_) {
    if (sight.time > now - traits_.reactionSeconds + 1e-9) break;
    seen.before = seen.sight;
    seen.sight = &sight;
  }
  return seen;
}

glm::vec2 BotBrain::Velocity(const SeenThing& thing, const Seen& seen) const {
  if (!seen.before || seen.sight->time <= seen.before->time) return glm::vec2(0.0f);
  const SeenThing* earlier = seen.before->Find(thing.id);
  if (!earlier) return glm::vec2(0.0f);
  return (thing.centre - earlier->centre) / static_cast<float>(seen.sight->time - seen.before->time);
}

void BotBrain::PlanJumps(const Seen& seen, double now) {
  const Sight& sight = *seen.sight;
  for (const SeenThing& thing : sight.things)
    if (thing.tag == CollisionTags::kGround && seen.before && seen.before->Find(thing.id)) {
      groundSpeed_ = -Velocity(thing, seen).x;
      break;
    }
  const SeenThing* player = sight.FirstTagged(CollisionTags::kPlayer);
  if (!player) return;
  // Standing, as seen after the last press had time to show.
  bool standing = false;
  for (const SeenThing& piece : sight.things)
    standing |= piece.tag == CollisionTags::kGround && piece.Left() < player->Right() &&
                piece.Right() > player->Left() && std::abs(piece.Top() - player->Bottom()) < kFeetOnTheGround;
  standing &= std::abs(Velocity(*player, seen).y) < 1 && sight.time > lastPress_ + 0.1;
  if (!standing) return;
  pressesSinceLanding_ = 0;
  airJumpAt_.reset();
  if (!pressAt_) PlanGroundJump(sight, *player, now);
}

// As late as the ground allows: the end of the floor it stands on, or a rise ahead.
void BotBrain::PlanGroundJump(const Sight& sight, const SeenThing& player, double now) {
  if (groundSpeed_ <= 0) return;
  const SeenThing* support = nullptr;
  for (const SeenThing& piece : sight.things) {
    const bool under = piece.tag == CollisionTags::kGround && piece.Left() < player.Right() &&
                       piece.Right() > player.Left() && std::abs(piece.Top() - player.Bottom()) < kFeetOnTheGround;
    if (under && (!support || piece.Right() > support->Right())) support = &piece;
  }
  std::optional<float> distance;
  if (support) {
    float floorEnd = support->Right();
    for (bool grew = true; grew;) {  // ground that goes on at the same height is one floor
      grew = false;
      for (const SeenThing& piece : sight.things)
        if (piece.tag == CollisionTags::kGround && piece.Left() <= floorEnd + 0.01f && piece.Right() > floorEnd &&
            std::abs(piece.Top() - support->Top()) < 0.05f)
          floorEnd = piece.Right(), grew = true;
    }
    distance = floorEnd - player.Right() + kTakeOffOverhang;
  }
  float nearestWall = std::numeric_limits<float>::max();
  for (const SeenThing& piece : sight.things)
    if (piece.tag == CollisionTags::kGround && piece.Left() >= player.Right() - 0.05f &&
        piece.Top() > player.Bottom() + 0.2f && piece.Bottom() < player.Top())
      nearestWall = std::min(nearestWall, piece.Left());
  if (nearestWall < std::numeric_limits<float>::max())
    distance = std::min(distance.value_or(nearestWall), nearestWall - player.Right() - kRiseLead);
  if (!distance) return;
  const double nominal = sight.time + *distance / groundSpeed_;
  nextTakeOff_ = nominal;
  if (nominal - now > traits_.jumpErrorSeconds + 1e-9) return;  // decided once it is this close
  pressAt_ = std::max(now, nominal + Error(traits_.jumpErrorSeconds));
}

std::optional<float> BotBrain::ChooseAim(const Seen& seen, double now) {
  const Sight& sight = *seen.sight;
  const SeenThing* player = sight.FirstTagged(CollisionTags::kPlayer);
  if (!player) return std::nullopt;
  const glm::vec2 gun = player->centre + glm::vec2(0, kGunAboveCentre);
  const bool goingUp = pressesSinceLanding_ > 0 || nextTakeOff_ - now < kJumpDueWithin;
  const SeenThing* target = nullptr;
  float mostUrgent = std::numeric_limits<float>::max();
  for (const SeenThing& thing : sight.things) {
    if (thing.tag != CollisionTags::kEnemy) continue;
    const glm::vec2 offset = thing.centre - gun;
    const float distance = glm::length(offset);
    const float closing = distance > 0 ? -glm::dot(Velocity(thing, seen), offset) / distance : 0;
    // Seconds to contact at the speed it closes in, a slow one counted as one unit a second.
    float urgency = distance / std::max(closing, 1.0f);
    if (IsBoss(thing)) urgency += kBossDistanceAllowance;
    else if (goingUp && thing.Bottom() > player->Bottom() && std::abs(thing.centre.x - player->centre.x) < kOverTheWayUp)
      urgency *= kInTheWayUrgency;
    if (urgency < mostUrgent) mostUrgent = urgency, target = &thing;
  }
  if (!target) return std::nullopt;
  // Lead it by the bullet's flight.
  const glm::vec2 velocity = Velocity(*target, seen);
  const glm::vec2 aimed = target->centre + velocity * (glm::length(target->centre - gun) / kBulletSpeed);
  if (now >= aimNoiseUntil_) {
    aimNoise_ = static_cast<float>(Error(traits_.aimNoiseDegrees));
    aimNoiseUntil_ = now + kAimNoiseHeldSeconds;
  }
  const glm::vec2 direction = aimed - gun;
  return static_cast<float>(std::atan2(direction.y, direction.x) * 180 / std::numbers::pi) + aimNoise_;
}
