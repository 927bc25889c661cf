#pragma once
// What is seen, as a list (what plays in a player's place reads it each frame) and as the script
// commands that list it print it, and the health a game keeps for its objects (hits left) in those lists.
// The engine knows no enemy; the game names a source once, which lists every object it keeps health for.

#include <ostream>
#include <utility>
#include <vector>

#include "platform/physics/Bounds.h"

namespace platform {

class SceneObject;
class World;

struct SeenObject {
  const SceneObject* object = nullptr;
  Bounds bounds;     // around its live colliders
  int health = -1;   // hits left; -1 when the game keeps none
};

using HealthList = std::vector<std::pair<const SceneObject*, int>>;
using HealthSource = void (*)(HealthList& out);

// What the main camera sees that can touch: every active object with a live box collider overlapping the
// view, parents before children, in scene order, with its health. Empty without a main camera.
void ListView(const World& world, std::vector<SeenObject>& seen);
// What `view` prints: that list, one line each.
void PrintView(const World& world, std::ostream& out);

// Process-wide, as the type registry is; null (the default) lists no health.
void SetHealthSource(HealthSource source);
HealthSource CurrentHealthSource();

}  // namespace platform
