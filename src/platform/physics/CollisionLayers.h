#pragma once
// CollisionLayers: the named layers of project.json and which of them touch. A layer listed under
// "layerCollisions" touches only the layers listed with it; one not listed touches every layer; two
// colliders touch when each one's layer allows the other's. "Default" always exists. At most 16 layers,
// the width of Box2D's filter bits.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class CollisionLayers {
 public:
  static constexpr std::string_view defaultLayer = "Default";
  static constexpr size_t maxLayers = 16;

  // The Default layer alone.
  CollisionLayers();
  // What is wrong is logged, and then the Default layer alone is used.
  static CollisionLayers From(const std::vector<std::string>& names,
                              const std::map<std::string, std::vector<std::string>>& touches);

  std::optional<int> Find(std::string_view name) const;
  std::uint16_t Category(int layer) const { return static_cast<std::uint16_t>(1u << layer); }
  std::uint16_t Mask(int layer) const { return masks_[static_cast<size_t>(layer)]; }

 private:
  // Throws std::invalid_argument naming what is wrong.
  CollisionLayers(const std::vector<std::string>& names,
                  const std::map<std::string, std::vector<std::string>>& touches);
  int Require(const std::string& name, std::string_view where) const;

  std::vector<std::string> names_;
  std::vector<std::uint16_t> masks_;
};

}  // namespace platform
