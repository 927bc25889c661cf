// The course is fair: every ground segment is passable with the player's jump at the ground's speed (each
// step from one walkable piece to the next is checked against the jump's arc, with the air jump where it
// helps), both jump peaks stay in view and under the interface, and every powerup placement is in view
// and within the player's reach.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/BuildSettings.h"

namespace {

using nlohmann::json;

constexpr float kDefaultJumpForce = 20;  // GameController's own, when the scene sets none
constexpr float kAirJumpFactor = 0.75f;
constexpr float kPlayerHalfWidth = 0.4f;
constexpr float kPlayerHeight = 1.6f;
constexpr float kInterfaceMargin = 0.5f;  // between the highest head and the interface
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
std::optional<float> HeightAt(float seconds, std::optional<float> airJumpAt, float jumpForce, float gravity) {
  constexpr float dt = 0.001f;
  float velocity = jumpForce, height = 0;
  bool airJumped = false;
  for (float t = 0; t < seconds; t += dt) {
    if (airJumpAt && !airJumped && t >= *airJumpAt) {
      velocity = kAirJumpFactor * jumpForce;
      airJumped = true;
    }
    velocity += gravity * (velocity < 0 ? 3 : 1) * dt;  // falling after a jump is three times as fast
    height += velocity * dt;
    if (height < -20) return std::nullopt;
  }
  return height;
}

// Can the player, jumping as late as it can from `from`, be above `to`'s top when it reaches `to`?
bool Passable(const Piece& from, const Piece& to, float speed, float jumpForce, float gravity) {
  const float gap = to.left - from.right;
  const float reachAt = std::max(0.0f, (gap - kPlayerHalfWidth) / speed);
  const float rise = to.top - from.top + kClearance;
  auto clears = [&](std::optional<float> airJumpAt) {
    const auto height = HeightAt(reachAt, airJumpAt, jumpForce, gravity);
    return height && *height >= rise;
  };
  if (clears(std::nullopt)) return true;
  for (float airJumpAt = 0.05f; airJumpAt < reachAt; airJumpAt += 0.01f)
    if (clears(airJumpAt)) return true;
  return false;
}

// The rise of the feet at the top of a ground jump, and with the air jump at that top.
float GroundJumpRise(float jumpForce, float gravity) { return jumpForce * jumpForce / (2 * -gravity); }
float HighestRise(float jumpForce, float gravity) {
  return GroundJumpRise(jumpForce, gravity) + GroundJumpRise(kAirJumpFactor * jumpForce, gravity);
}

// The world's heights that the course must fit in, from the scene's camera and interface.
struct View {
  float bottom, top;
  float interfaceBottom;  // the lowest edge of the interface drawn over the middle of the screen
};

View ViewOf(const json& scene) {
  const json& camera = *FindObject(scene["objects"], "MainCamera");
  const float size = (*FindComponent(camera, "Camera"))["size"];
  const float y = camera["position"][1];
  const json& canvas = *FindObject(scene["objects"], "Canvas");
  const float referenceHeight = (*FindComponent(canvas, "Canvas"))["referenceResolution"][1];
  float lowestPixels = 0;  // below the top edge, in reference pixels
  for (const auto& element : FindObject(canvas["children"], "HUD")->at("children")) {
    const json& rect = *FindComponent(element, "LayoutRect");
    if (rect["anchorMin"][0] != 0.5 || rect["anchorMin"][1] != 1) continue;  // corners leave the middle free
    const float pivot = rect.contains("pivot") ? rect["pivot"][1].get<float>() : 0.5f;
    const float bottom = rect["anchoredPosition"][1].get<float>() - pivot * rect["size"][1].get<float>();
    lowestPixels = std::min(lowestPixels, bottom);
  }
  return {y - size, y + size, y + size + lowestPixels / referenceHeight * 2 * size};
}

class SegmentReachTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gravity = ReadAsset("project.json")["gravity"][1];
    scene = ReadAsset("scenes/Gameplay.json");
    const json& controller = *FindComponent(*FindObject(scene["objects"], "GameController"), "GameController");
    jumpForce = controller.value("jumpForce", kDefaultJumpForce);
    ground = *FindComponent(*FindObject(scene["objects"], "GroundController"), "GroundController");
    view = ViewOf(scene);
  }
  std::vector<std::pair<std::string, json>> Templates() const {
    std::vector<std::pair<std::string, json>> templates;
    for (const auto& entry : ground["segmentPool"]) {
      const std::string name = entry["segmentPiece"].get<std::string>().substr(std::string("template:").size());
      templates.emplace_back(name, ReadAsset("templates/" + name + ".json"));
    }
    return templates;
  }

  float gravity = 0, jumpForce = 0;
  json scene, ground;
  View view{};
};

TEST_F(SegmentReachTest, EveryStepOfEverySegmentIsWithinTheJumpsReach) {
  const float speed = ground["travelSpeed"];
  ASSERT_GE(ground["segmentPool"].size(), 6u);
  for (const auto& [name, segment] : Templates()) {
    const std::vector<Piece> path = PathOf(segment);
    ASSERT_FALSE(path.empty()) << name;
    EXPECT_FLOAT_EQ(path.front().left, -5) << name << " starts where the previous segment ends";
    for (size_t i = 0; i + 1 < path.size(); ++i)
      EXPECT_TRUE(Passable(path[i], path[i + 1], speed, jumpForce, gravity)) << name << ": piece " << i << " to " << i + 1;
  }
}

TEST_F(SegmentReachTest, BothJumpPeaksStayInViewAndUnderTheInterface) {
  const float groundJumpHead = GroundJumpRise(jumpForce, gravity) + kPlayerHeight;
  const float airJumpHead = HighestRise(jumpForce, gravity) + kPlayerHeight;
  EXPECT_LT(groundJumpHead, airJumpHead);
  EXPECT_LE(airJumpHead + kInterfaceMargin, view.interfaceBottom) << "the air jump at the top of the arc";
  EXPECT_LT(view.interfaceBottom, view.top);
  EXPECT_LE(view.bottom, -1) << "the ground's top edge stays well in view";
}

// A powerup floats 3 plus its height over the segment's highest ground top, at the segment's middle.
TEST_F(SegmentReachTest, EveryPowerupPlacementIsInViewAndWithinReach) {
  float height = 0;
  for (const auto& reference : ground["powerups"]) {
    const std::string path = reference;
    const json* holder = FindObject(FindObject(scene["objects"], "PowerupTemplates")->at("children"),
                                    path.substr(path.rfind('/') + 1));
    ASSERT_NE(holder, nullptr) << path;
    height = std::max(height, (*FindComponent(*holder, "BoxCollider"))["size"][1].get<float>());
  }
  for (const auto& [name, segment] : Templates()) {
    const std::vector<Piece> path = PathOf(segment);
    float highestTop = -100;
    for (const auto& child : segment.value("children", json::array())) {
      if (child.value("tag", "") != "Ground") continue;
      const json& box = *FindComponent(child, "BoxCollider");
      highestTop = std::max(highestTop, box["center"][1].get<float>() + box["size"][1].get<float>() / 2);
    }
    const float centre = highestTop + 3 + height;
    EXPECT_LE(centre + height / 2, view.top) << name;
    // Reached by the head at the top of a jump from a piece the player stands on at or before the middle.
    bool reachable = false;
    for (const Piece& piece : path)
      if (piece.left <= 0 && piece.top + HighestRise(jumpForce, gravity) + kPlayerHeight >= centre - height / 2)
        reachable = true;
    EXPECT_TRUE(reachable) << name;
  }
}

}  // namespace
