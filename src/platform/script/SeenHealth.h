#pragma once
// What is seen, as the script commands that list it print it, and the health a game keeps for its
// objects (hits left) in those lists.
// The engine knows no enemy; the game names a source once, which lists every object it keeps health for.

#include <ostream>
#include <utility>
#include <vector>

namespace platform {

class SceneObject;
class World;

using HealthList = std::vector<std::pair<const SceneObject*, int>>;
using HealthSource = void (*)(HealthList& out);

// What `view` prints: the objects the main camera sees that can touch, one line each, with their health.
void PrintView(const World& world, std::ostream& out);

// Process-wide, as the type registry is; null (the default) lists no health.
void SetHealthSource(HealthSource source);
HealthSource CurrentHealthSource();

}  // namespace platform
