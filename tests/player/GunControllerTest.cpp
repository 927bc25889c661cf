#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "AllocationCount.h"
#include "common/CollisionMessage.h"
#include "enemies/RunPacing.h"
#include "platform/object/Copy.h"
#include "platform/object/SceneObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/physics/RigidBody.h"
#include "player/PlayerSceneTest.h"
#include "world/GroundController.h"

namespace {

class GunControllerTest : public test::PlayerSceneTest {
 protected:
  size_t FiredInOneFrame() {
    const size_t before = gun->bullets.size();
    harness.Frames(1);
    return gun->bullets.size() - before;
  }
  // Bullets that stay where they are fired, so that none leaves the list while volleys are counted.
  void StillBullets() { gun->bulletSpeed = 0; }
  // Volleys only when a test fires them itself.
  void HoldFire() { gun->fireSpeed = 1e6f; }
  glm::vec3 Velocity(size_t index) const {
    return gun->bullets.at(index)->RequireComponent<platform::RigidBody>().velocity;
  }
};

TEST_F(GunControllerTest, AVolleyNeedsARunUnpausedAimedAndNoEnding) {
  struct Case {
    const char* what;
    PlayerState state;
    bool paused, aimed, endgame;
    size_t fired;
  };
  const Case cases[] = {
      {"running and aimed", PlayerState::Running, false, true, false, 1},
      {"in the air", PlayerState::Areal, false, true, false, 1},
      {"still", PlayerState::Still, false, true, false, 0},
      {"dead", PlayerState::Dead, false, true, false, 0},
      {"paused", PlayerState::Running, true, true, false, 0},
      {"not aimed yet", PlayerState::Running, false, false, false, 0},
      {"in the ending", PlayerState::Running, false, true, true, 0},
  };
  gun->fireSpeed = 0;
  StillBullets();
  for (const Case& c : cases) {
    game->playerState = c.state;
    game->paused = c.paused;
    game->isEndgame = c.endgame;
    pose->joystickAimed = c.aimed;
    EXPECT_EQ(FiredInOneFrame(), c.fired) << c.what;
  }
}

TEST_F(GunControllerTest, FiresOnceAPeriodAndEveryFrameAtPeriodZero) {
  HoldStick({100, 0});
  StillBullets();
  gun->fireSpeed = 0;
  for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(FiredInOneFrame(), 1u) << frame;

  gun->fireSpeed = 0.25f;
  harness.Frames(30);  // a whole period has passed: the next frame fires
  int volleys = 0;
  for (int frame = 0; frame < 60; ++frame) volleys += static_cast<int>(FiredInOneFrame());
  EXPECT_EQ(volleys, 4);  // one second at 0.25 s
}

TEST_F(GunControllerTest, FiringGoesOnAlongTheLastAimAfterTheStickIsReleased) {
  gun->fireSpeed = 0;
  HoldStick({0, 200});  // straight up
  harness.Frames(2);
  ReleaseStick();
  harness.Frames(2);
  EXPECT_EQ(FiredInOneFrame(), 1u);
  // Along the drawn barrel: the running body's lean turns the hands with it by a few degrees.
  const glm::vec3 direction = glm::normalize(Velocity(gun->bullets.size() - 1));
  EXPECT_GT(direction.y, std::cos(glm::radians(10.0f)));
  EXPECT_FLOAT_EQ(glm::length(Velocity(gun->bullets.size() - 1)), gun->bulletSpeed);
}

TEST_F(GunControllerTest, AMultishotVolleyIsThreeBulletsFromTheMainTipAndNeverMixes) {
  gun->fireSpeed = 0;
  HoldStick({200, 0});
  harness.Frames(2);
  game->isShotGunON = true;
  ASSERT_EQ(FiredInOneFrame(), 3u);
  const size_t first = gun->bullets.size() - 3;
  const glm::vec3 start = gun->bullets[first]->GetTransform().Position();
  for (size_t i = first; i < first + 3; ++i) {
    // All from one point: physics has not moved them yet in the frame they were fired.
    EXPECT_EQ(gun->bullets[i]->GetTransform().Position(), start) << i;
    EXPECT_TRUE(gun->bullets[i]->ActiveSelf());
  }
  EXPECT_GT(glm::normalize(Velocity(first + 1)).y, glm::normalize(Velocity(first)).y);
  EXPECT_LT(glm::normalize(Velocity(first + 2)).y, glm::normalize(Velocity(first)).y);
  game->isShotGunON = false;
  EXPECT_EQ(FiredInOneFrame(), 1u);
}

TEST_F(GunControllerTest, CleanupKeepsBulletsOutOnOneAxisAndRemovesThoseOutOnBothOrFarOut) {
  const GroundController& field = *game->ground;
  const float left = field.bottomLeft.x, right = field.bottomRight.x;
  const float bottom = field.bottomLeft.y, top = field.topRight.y;
  const float width = right - left, height = top - bottom, midX = (left + right) / 2, midY = (bottom + top) / 2;
  struct Case {
    const char* what;
    glm::vec2 at;
    bool kept;
  };
  const Case cases[] = {
      {"inside", {midX, midY}, true},
      {"exactly on the corner", {right, top}, true},
      {"above, between the sides", {midX, top + 1}, true},
      {"below, between the sides", {midX, bottom - 1}, true},
      {"beyond the right, between top and bottom", {right + 1, midY}, true},
      {"beyond the left, between top and bottom", {left - 1, midY}, true},
      {"above and beyond the right", {right + 0.01f, top + 0.01f}, false},
      {"below and beyond the left", {left - 1, bottom - 1}, false},
      {"a play-field height above", {midX, top + height + 0.1f}, false},
      {"a play-field height below", {midX, bottom - height - 0.1f}, false},
      {"a play-field width to the right", {right + width + 0.1f, midY}, false},
      {"a play-field width to the left", {left - width - 0.1f, midY}, false},
      {"just within the far bound", {midX, top + height - 0.1f}, true},
  };
  pose->joystickAimed = true;
  StillBullets();
  HoldFire();
  for (const Case& c : cases) {
    gun->bullets.clear();
    gun->FireBullet();
    const platform::Ref<platform::SceneObject> shot = gun->bullets.front();
    shot->GetTransform().SetPosition({c.at, 0});
    gun->CleanProjectiles();
    EXPECT_EQ(gun->bullets.size(), c.kept ? 1u : 0u) << c.what;
    // Off the list is out of the world: the frame's last step takes it.
    platform::World::Current().DestroyPending();
    EXPECT_EQ(static_cast<bool>(shot), c.kept) << c.what;
    if (shot) platform::Destroy(*shot);
  }
}

TEST_F(GunControllerTest, ABulletSurvivesThePlayerAndIsDestroyedByAnythingElse) {
  using CommonObjectModel::CollisionMessage;
  pose->joystickAimed = true;
  StillBullets();
  HoldFire();
  gun->bullets.clear();
  gun->FireBullet();
  gun->FireBullet();
  platform::SceneObject& spared = *gun->bullets[0];
  platform::SceneObject& hit = *gun->bullets[1];
  gun->OnGameObjectCollision(CollisionMessage{"Projectile", "Player", &spared, platform::Find("Player"), nullptr});
  gun->OnGameObjectCollision(CollisionMessage{"Projectile", "Enemy", &hit, nullptr, nullptr});
  harness.Frames(1);  // destruction at the end of the frame; the entry goes at the next cleanup
  harness.Frames(2);
  ASSERT_EQ(gun->bullets.size(), 1u);
  EXPECT_EQ(gun->bullets[0].Get(), &spared);
}

TEST_F(GunControllerTest, ABulletThatFliesIntoAnEnemyReportsToTheGunAndIsGone) {
  HoldFire();
  HoldStick({200, 0});
  harness.Frames(1);
  gun->bullets.clear();
  gun->lastFireTime = -1e6f;  // one volley, in the next frame
  const platform::SceneObject* enemyTemplate = harness.engine->templates.Get("Enemy");
  ASSERT_NE(enemyTemplate, nullptr);
  platform::Copy(*enemyTemplate, {4, 1.2f, 0}, glm::quat(1, 0, 0, 0));
  harness.Frames(1);
  ASSERT_EQ(gun->bullets.size(), 1u);
  const platform::Ref<platform::SceneObject> shot = gun->bullets[0];
  harness.Frames(30);
  EXPECT_FALSE(shot);
  EXPECT_TRUE(gun->bullets.empty());
}

// The restart loads the scene afresh: no bullet of the old run flies on, and the fresh gun lists none.
TEST_F(GunControllerTest, NoBulletOfARunFliesIntoTheNextAfterARestart) {
  pose->joystickAimed = true;
  StillBullets();
  HoldFire();
  gun->FireBullet();
  ASSERT_FALSE(gun->bullets.empty());
  const platform::Ref<platform::SceneObject> shot = gun->bullets.back();
  PlayAgain();
  EXPECT_FALSE(shot);
  EXPECT_TRUE(gun->bullets.empty());
}

// Bullets come back to the gun's pool when they are destroyed, so that once the pool has grown to what
// is in flight a volley asks the heap for almost nothing: frames in which only bullets entered the world,
// one a frame or three with the multishot, each in flight until it leaves the play field.
TEST_F(GunControllerTest, AVolleyFromThePoolAllocatesAtMostTwiceABullet) {
  game->isGod = true;
  game->isGodTimeMax = 1e30f;
  spawner->GetObject().RequireComponent<RunPacing>().SetEnabled(false);  // it would set the cap again
  spawner->maximumEnemies = 0;
  gun->fireSpeed = 0;
  HoldStick({150, 100});
  for (const bool multishot : {false, true}) {
    game->isShotGunON = multishot;
    game->maxShotgunDuration = 1e30f;
    const size_t volley = multishot ? 3 : 1;
    harness.Frames(300);  // the first bullets left the field: the pool holds what is in flight
    const platform::World& world = harness.World();
    size_t bullets = 0, allocations = 0, destroyed = 0;
    for (int frame = 0; frame < 300; ++frame) {
      const platform::WorldWork before = world.Work();
      const std::size_t allocationsBefore = AllocationCount();
      harness.Frames(1);
      const platform::WorldWork after = world.Work();
      if (after.objectsEntered - before.objectsEntered != volley) continue;  // a ground segment came too
      bullets += volley;
      destroyed += after.objectsDestroyed - before.objectsDestroyed;
      allocations += AllocationCount() - allocationsBefore;
    }
    EXPECT_GT(bullets, 200 * volley) << "multishot " << multishot;
    EXPECT_GT(destroyed, 150 * volley) << "multishot " << multishot;  // and went back to the pool
    EXPECT_LE(allocations, 2 * bullets) << "multishot " << multishot;
  }
}

}  // namespace
