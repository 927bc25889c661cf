// Every ground segment must be passable with the player's jump at the ground's speed: each step from one
// walkable piece to the next is checked against the jump's arc, with the air jump where it helps.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/BuildSettings.h"

namespace {

using nlohmann::json;

constexpr float kJumpForce = 20;     // GameController's default
constexpr float kAirJumpFactor = 0.75f;
constexpr float kPlayerHalfWidth = 0.4f;
constexpr float kClearance = 0.1f;   // the player's feet must clear a top by this much

json ReadAsset(const std::string& name) {
  std::ifstream file(std::string(platform::BuildSettings::kDefaultAssetRoot) + "/" + name);
  return json::parse(file);
}

const json* FindObject(const json& objects, const std::string& name) {
  for (const auto& object : objects)
    if (object.value("name", "") == name) return &object;
  return nullptr;
}

const json* FindComponent(const json& object, const std::string& type) {
  if (!object.contains("components")) return nullptr;
  for (const auto& component : object["components"])
    if (component.value("type", "") == type) return &component;
  return nullptr;
}

struct Piece {
  float left, right, top;
};

// The walkable surfaces of a segment, left to right; a piece floating over another is a bonus, not the path.
std::vector<Piece> PathOf(const json& segment) {
  std::vector<Piece> pieces;
  for (const auto& child : segment.value("children", json::array())) {
    if (child.value("tag", "") != "Ground") continue;
    const json* box = FindComponent(child, "BoxCollider");
    const float x = child["position"][0];
    const float y = child["position"][1].get<float>() + (box->contains("center") ? (*box)["center"][1].get<float>() : 0);
    const float width = (*box)["size"][0], height = (*box)["size"][1];
    pieces.push_back({x - width / 2, x + width / 2, y + height / 2});
  }
  std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.top < b.top; });
  std::vector<Piece> path;
  for (const Piece& piece : pieces) {
    const bool over = std::any_of(path.begin(), path.end(),
                                  [&](const Piece& p) { return piece.left < p.right && p.left < piece.right; });
    if (!over) path.push_back(piece);
  }
  std::sort(path.begin(), path.end(), [](const Piece& a, const Piece& b) { return a.left < b.left; });
  return path;
}

// Height of the feet above the take-off after `seconds`, with the air jump at `airJumpAt` (if any); null
// once the player would have come down to the take-off height again.
std::optional<float> HeightAt(float seconds, std::optional<float> airJumpAt, float gravity) {
  constexpr float dt = 0.001f;
  float velocity = kJumpForce, height = 0;
  bool airJumped = false;
  for (float t = 0; t < seconds; t += dt) {
    if (airJumpAt && !airJumped && t >= *airJumpAt) {
      velocity = kAirJumpFactor * kJumpForce;
      airJumped = true;
    }
    velocity += gravity * (velocity < 0 ? 3 : 1) * dt;  // falling after a jump is three times as fast
    height += velocity * dt;
    if (height < -20) return std::nullopt;
  }
  return height;
}

// Can the player, jumping as late as it can from `from`, be above `to`'s top when it reaches `to`?
bool Passable(const Piece& from, const Piece& to, float speed, float gravity) {
  const float gap = to.left - from.right;
  const float reachAt = std::max(0.0f, (gap - kPlayerHalfWidth) / speed);
  const float rise = to.top - from.top + kClearance;
  auto clears = [&](std::optional<float> airJumpAt) {
    const auto height = HeightAt(reachAt, airJumpAt, gravity);
    return height && *height >= rise;
  };
  if (clears(std::nullopt)) return true;
  for (float airJumpAt = 0.05f; airJumpAt < reachAt; airJumpAt += 0.01f)
    if (clears(airJumpAt)) return true;
  return false;
}

TEST(SegmentReachTest, EveryStepOfEverySegmentIsWithinTheJumpsReach) {
  const json project = ReadAsset("project.json");
  const float gravity = project["gravity"][1];
  const json scene = ReadAsset("scenes/Gameplay.json");
  const json* holder = FindObject(scene["objects"], "GroundController");
  ASSERT_NE(holder, nullptr);
  const json& ground = *FindComponent(*holder, "GroundController");
  const float speed = ground["travelSpeed"];
  ASSERT_GE(ground["segmentPool"].size(), 6u);

  for (const auto& entry : ground["segmentPool"]) {
    const std::string name = entry["segmentPiece"].get<std::string>().substr(std::string("template:").size());
    const std::vector<Piece> path = PathOf(ReadAsset("templates/" + name + ".json"));
    ASSERT_FALSE(path.empty()) << name;
    EXPECT_FLOAT_EQ(path.front().left, -5) << name << " starts where the previous segment ends";
    for (size_t i = 0; i + 1 < path.size(); ++i)
      EXPECT_TRUE(Passable(path[i], path[i + 1], speed, gravity)) << name << ": piece " << i << " to " << i + 1;
  }
}

}  // namespace
