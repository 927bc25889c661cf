/*
 * Covers how a flying enemy reacts to being seen and being hit: its collider is live while it is
 * on screen, and a bullet flashes its body parts red, then white. The fixture puts one demon in
 * view, and the tests hit it through its collision handler, through a fired bullet or by calling
 * the controller directly. The spawner's lists supply the health and the on-screen state.
 */
#include <gtest/gtest.h>

#include "core/CollisionMessageHandler.h"
#include "enemies/FlyingEnemyController.h"
#include "platform/physics/BoxCollider.h"
#include "support/GameplayScene.h"

namespace {

using platform::Color;
using platform::SceneObject;

class FlyingEnemyControllerTest : public test::GameplayScene {
 protected:
  // A demon on screen, listed with plenty of health.
  void SetUp() override {
    GameplayScene::SetUp();
    demon = &AddFlyer("Demon", {3, 4, 0}, 7);
    flyer = demon->GetComponent<FlyingEnemyController>();
    harness.Frames(1);
    ASSERT_TRUE(spawner->IsOnScreen(*demon));
  }
  // Every body part has this colour.
  bool Tinted(Color color) const {
    // The comparison is exact, and an empty list of parts counts as tinted.
    for (const auto& part : flyer->bodyParts)
      if (part->material.color != color) return false;
    return true;
  }
  // Reporting through the demon's own handler reaches both listeners, so one call costs health in
  // the spawner and starts the flash in the controller.
  void Shoot() { demon->RequireComponent<CollisionMessageHandler>().Report(Thing("Projectile")); }

  static constexpr Color kRed{1, 0, 0, 1};
  static constexpr Color kWhite{1, 1, 1, 1};
  SceneObject* demon = nullptr;
  FlyingEnemyController* flyer = nullptr;
};

TEST_F(FlyingEnemyControllerTest, ItCanBeTouchedOnlyWhileOnScreen) {
  auto& box = demon->RequireComponent<platform::BoxCollider>();
  EXPECT_TRUE(box.IsLive());
  demon->GetTransform().SetPosition({3, 30, 0});
  harness.Frames(1);
  EXPECT_FALSE(spawner->IsOnScreen(*demon));
  EXPECT_FALSE(box.IsLive());
  flyer->Trigger_OnBecameVisible();
  flyer->Trigger_OnBecameVisible();
  EXPECT_EQ(spawner->visibleEnemies.size(), 1u);

  SceneObject& fresh = AddFlyer("Wisp", {30, 30, 0}, 1);
  EXPECT_FALSE(fresh.RequireComponent<platform::BoxCollider>().IsLive());
}

// The flash is red for 0.3 s and white until 0.6 s. The checks fall at 12, 19, 29 and 37 frames,
// or 0.2, 0.32, 0.48 and 0.62 s; a flash begun again by the second hit would still be red at the
// third.
TEST_F(FlyingEnemyControllerTest, ABulletFlashesTheBodyRedThenWhiteOnceAndAHitDuringItAddsNothing) {
  const int health = spawner->activeEnemies.back().health;
  Shoot();
  EXPECT_EQ(spawner->activeEnemies.back().health, health - 1);
  EXPECT_TRUE(flyer->IsDamageAnimationGoing());
  EXPECT_TRUE(Tinted(kRed));
  harness.Frames(12);  // 0.2 s
  Shoot();
  EXPECT_EQ(spawner->activeEnemies.back().health, health - 2);
  EXPECT_TRUE(Tinted(kRed));
  harness.Frames(7);  // past 0.3 s
  EXPECT_TRUE(Tinted(kWhite));
  harness.Frames(10);  // 0.48 s: the second hit did not start it again
  EXPECT_TRUE(Tinted(kWhite));
  EXPECT_TRUE(flyer->IsDamageAnimationGoing());
  harness.Frames(8);  // past 0.6 s
  EXPECT_FALSE(flyer->IsDamageAnimationGoing());
  Shoot();
  EXPECT_TRUE(Tinted(kRed));
}

TEST_F(FlyingEnemyControllerTest, TheGunsBulletReachesItThroughThePhysics) {
  const int health = spawner->activeEnemies.back().health;
  // The bullet has 2.5 units to cover at 24 a second, about 0.1 s or seven frames, so twelve leave
  // some slack.
  Fire(demon->GetTransform().Position() - glm::vec3(0, 2.5f, 0), {0, 24, 0});
  harness.Frames(12);
  EXPECT_EQ(spawner->activeEnemies.back().health, health - 1);
  EXPECT_TRUE(flyer->IsDamageAnimationGoing());
}

TEST_F(FlyingEnemyControllerTest, OnlyBulletsFlashAndAFlashWithoutBodyPartsStillEnds) {
  flyer->OnGameObjectCollision(Touch(*demon, Thing("Ground")));
  EXPECT_FALSE(flyer->IsDamageAnimationGoing());
  flyer->bodyParts.clear();
  flyer->AnimateHurt();
  EXPECT_TRUE(flyer->IsDamageAnimationGoing());
  harness.Frames(40);
  EXPECT_FALSE(flyer->IsDamageAnimationGoing());
}

}  // namespace
