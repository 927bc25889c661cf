/*
 * Turns the project's layer names and touch lists into Box2D filter bits. A layer's place in
 * names_ gives both its category bit and the index of its mask in masks_, so the two lists must
 * keep the same length and order. Bad settings throw inside the private constructor, and From
 * turns that into a logged error and a usable fallback.
 */
#include "platform/physics/CollisionLayers.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/Log.h"

namespace platform {

namespace {

constexpr std::uint16_t kEveryLayer = 0xFFFF;

}  // namespace

CollisionLayers::CollisionLayers() : names_{std::string(defaultLayer)}, masks_{kEveryLayer} {}

CollisionLayers CollisionLayers::From(const std::vector<std::string>& names,
                                      const std::map<std::string, std::vector<std::string>>& touches) {
  try {
    return CollisionLayers(names, touches);
  } catch (const std::invalid_argument& error) {
    Log::Error(std::string("project.json: ") + error.what() + "; using the Default layer alone");
    return {};
  }
}

CollisionLayers::CollisionLayers(const std::vector<std::string>& names,
                                 const std::map<std::string, std::vector<std::string>>& touches) {
  // An unlisted Default goes in first and counts towards the limit, so 16 other names make 17 and
  // throw.
  if (std::find(names.begin(), names.end(), defaultLayer) == names.end()) names_.emplace_back(defaultLayer);
  for (const auto& name : names) {
    if (name.empty()) throw std::invalid_argument("layers: a layer without a name");
    // names_ holds only the names taken so far, so a hit means a repeat.
    if (Find(name)) throw std::invalid_argument("layers: '" + name + "' is named twice");
    names_.push_back(name);
  }
  if (names_.size() > maxLayers)
    throw std::invalid_argument("layers: " + std::to_string(names_.size()) + " layers, at most " +
                                std::to_string(maxLayers) + " can be told apart");
  masks_.assign(names_.size(), kEveryLayer);
  // With the names Ball and Wall, the categories are Default 1, Ball 2 and Wall 4. Listing only
  // Wall under Ball gives Ball the mask 4, so Ball and Default no longer touch, although Default's
  // mask still allows Ball. An empty list gives mask 0, which touches nothing.
  for (const auto& [layer, touched] : touches) {
    const int index = Require(layer, "layerCollisions");
    std::uint16_t mask = 0;
    for (const auto& other : touched) mask |= Category(Require(other, "layerCollisions." + layer));
    masks_[static_cast<size_t>(index)] = mask;
  }
}

std::optional<int> CollisionLayers::Find(std::string_view name) const {
  const auto found = std::find(names_.begin(), names_.end(), name);
  if (found == names_.end()) return std::nullopt;
  return static_cast<int>(found - names_.begin());
}

int CollisionLayers::Require(const std::string& name, std::string_view where) const {
  const auto index = Find(name);
  if (!index) throw std::invalid_argument(std::string(where) + ": no layer named '" + name + "'");
  return *index;
}

}  // namespace platform
