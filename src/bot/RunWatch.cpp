/*
 * Saw keeps the newest sight and the time each id first appeared; Died judges a death from that
 * record alone. A kill zone death is settled by the player's position, an enemy death by the
 * nearest enemy box.
 */
#include "bot/RunWatch.h"

#include <algorithm>
#include <cmath>

#include "common/CollisionTags.h"

namespace {

constexpr float kCarriedOffBehind = -3;  // a wall has pushed the player this far back before the fall

// Gap between two boxes (0 when they touch or overlap).
float Gap(const SeenThing& a, const SeenThing& b) {
  const float dx = std::max({0.0f, a.Left() - b.Right(), b.Left() - a.Right()});
  const float dy = std::max({0.0f, a.Bottom() - b.Top(), b.Bottom() - a.Top()});
  return std::hypot(dx, dy);
}

std::string Uncloned(std::string_view name) {
  constexpr std::string_view kClone = "(Clone)";
  while (name.ends_with(kClone)) name.remove_suffix(kClone.size());
  return std::string(name);
}

}  // namespace

void RunWatch::Saw(const Sight& sight) {
  last_ = sight;
  // emplace leaves an id already entered alone, so a thing that goes out of view and returns still
  // counts from its first appearance.
  for (const SeenThing& thing : last_.things) firstSeen_.emplace(thing.id, last_.time);
}

RunEnd RunWatch::Died(std::string_view deathCause) const {
  RunEnd end{"died", deathCause.empty() ? "-" : std::string(deathCause), 0};
  const SeenThing* player = last_.FirstTagged(CollisionTags::kPlayer);
  if (deathCause == CollisionTags::kKillZone) {
    end.cause = player && player->centre.x < kCarriedOffBehind ? "carried off" : "fell";
    return end;
  }
  if (!player) return end;
  const SeenThing* killer = nullptr;
  for (const SeenThing& thing : last_.things)
    if (thing.tag == CollisionTags::kEnemy && (!killer || Gap(thing, *player) < Gap(*killer, *player))) killer = &thing;
  if (deathCause != CollisionTags::kEnemy || !killer) return end;
  end.cause = Uncloned(killer->name);
  // The lookup cannot miss, since Saw entered every id in last_. First seen at 12.0 and last at
  // 13.5 gives 1.5.
  end.inView = last_.time - firstSeen_.find(killer->id)->second;
  return end;
}
