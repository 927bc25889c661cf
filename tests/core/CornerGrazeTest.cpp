// The runner's touch of the ground lands only where a player would see a landing: on a top, or against a
// wall face; grazing a pillar's corner in a fall lands nowhere and gives no free jump.
#include <gtest/gtest.h>

#include "core/CollisionMessageHandler.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Contact.h"
#include "support/GameplayScene.h"

namespace {

class CornerGrazeTest : public test::GameplayScene {
 protected:
  void SetUp() override {
    GameplayScene::SetUp();
    StartRun();
  }

  // A piece of ground 2 wide and 4 tall whose top-left corner is at `corner`.
  platform::BoxCollider& Pillar(glm::vec2 corner) {
    platform::SceneObject& pillar = Thing("Ground");
    pillar.GetTransform().SetPosition({corner.x + 1, corner.y - 2, 0});
    auto& box = pillar.AddComponent<platform::BoxCollider>();
    box.size = {2, 4, 1};
    return box;
  }
};

TEST_F(CornerGrazeTest, OnlyALandingFromAboveCountsAtACornerAndAWallFaceStillLands) {
  const struct {
    const char* name;
    glm::vec2 corner;  // the pillar's top-left, from the player's bottom-right corner
    glm::vec3 normal;  // from the pillar towards the player
    bool lands;
  } cases[] = {
      {"a fall past the corner, feet below the top", {-0.05f, 0.1f}, {-1, 0, 0}, false},
      {"a fall past the corner told as from above", {-0.05f, 0.1f}, {0, 1, 0}, false},
      {"feet set down on the corner", {-0.05f, 0.01f}, {0, 1, 0}, true},
      {"a wall face met in the air", {-0.01f, 1.2f}, {-1, 0, 0}, true},
      {"a top landed on", {-0.6f, 0.0f}, {0, 1, 0}, true},
  };
  auto& handler = game->player->RequireComponent<CollisionMessageHandler>();
  const auto& player = game->player->RequireComponent<platform::BoxCollider>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    game->playerState = PlayerState::Areal;
    const platform::Bounds self = player.Bounds();
    platform::BoxCollider& pillar = Pillar({self.max.x + c.corner.x, self.min.y + c.corner.y});
    handler.OnContact({&pillar.GetObject(), &pillar, c.normal});
    EXPECT_EQ(game->playerState, c.lands ? PlayerState::Running : PlayerState::Areal);
    platform::Destroy(pillar.GetObject());
  }
}

}  // namespace
