#pragma once
// The health a game keeps for its objects (hits left), for the script commands that list what is seen.
// The engine knows no enemy; the game names a source once, which lists every object it keeps health for.

#include <utility>
#include <vector>

namespace platform {

class SceneObject;

using HealthList = std::vector<std::pair<const SceneObject*, int>>;
using HealthSource = void (*)(HealthList& out);

// Process-wide, as the type registry is; null (the default) lists no health.
void SetHealthSource(HealthSource source);
HealthSource CurrentHealthSource();

}  // namespace platform
