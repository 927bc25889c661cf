/*
 * Loads a project.json with a layer matrix, then drops bodies on named layers to see which ones
 * the ground stops. UseProject must come first, since it replaces the engine and the world with
 * it.
 */
#include "PhysicsTest.h"

namespace {

class LayerTest : public test::PhysicsTest {
 protected:
  platform::RigidBody& BodyOnLayer(const char* name, float x, const char* layer) {
    platform::RigidBody& body = Body(name, {x, 3, 0});
    body.GetObject().GetComponent<platform::BoxCollider>()->layer = layer;
    return body;
  }
};

TEST_F(LayerTest, ALayerListedInTheMatrixTouchesOnlyTheLayersListedWithIt) {
  UseProject(R"({"layers": ["Default", "Player", "Ghost"], "layerCollisions": {"Ghost": ["Default"]}})");
  // Ghost is listed with Default only, so it falls through Player; Default and Player have no
  // entries of their own and still touch.
  Ground("Ground", {0, 0, 0}, {20, 1, 1}).layer = "Player";
  platform::RigidBody& ghost = BodyOnLayer("Ghost", -3, "Ghost");
  platform::RigidBody& solid = BodyOnLayer("Solid", 3, "Default");
  Steps(100);
  EXPECT_LT(PositionOf(ghost).y, -3.0f);
  EXPECT_NEAR(PositionOf(solid).y, restingY, restTolerance);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(LayerTest, ABrokenMatrixIsLoggedAndEverythingTouches) {
  UseProject(R"({"layers": ["Player"], "layerCollisions": {"Player": ["Nowhere"]}})");
  EXPECT_TRUE(log.Contains("project.json: layerCollisions.Player: no layer named 'Nowhere'"));
  Ground("Ground", {0, 0, 0});
  platform::RigidBody& player = BodyOnLayer("Player", 0, "Player");
  Steps(100);
  // The bad entry costs the declared name too: Player is now unknown, yet its body lands.
  EXPECT_TRUE(log.Contains("/Player: BoxCollider.layer: no layer named 'Player'"));
  EXPECT_NEAR(PositionOf(player).y, restingY, restTolerance);
}

}  // namespace
