#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/gui/Text.h"
#include "platform/physics/RigidBody.h"
#include "platform/time/Clock.h"
#include "support/GameplayScene.h"

namespace {

using platform::SceneObject;

class MeteorShowerTest : public test::GameplayScene {
 protected:
  void SetUp() override {
    GameplayScene::SetUp();
    // Plain ground and no flyers: nothing ends the run but the meteor itself.
    ground->segmentSpawnLimit = 1;
    spawner->spawnInterval = 1e6f;
  }
  std::string Taunt() const { return platform::Find("Canvas/Taunt")->RequireComponent<platform::Text>().text; }
  float SinceStart() const { return platform::Clock::SinceSceneLoad() - started; }
  void Start() {
    game->PlayerStart();
    started = platform::Clock::SinceSceneLoad();
  }
  void RunUntil(float seconds) {
    while (SinceStart() < seconds) harness.Frames(1);
  }
  // Meteors are launched from so high that none arrives during the test.
  void LaunchFromFarAbove() { spawner->meteorSpawnPoint->GetTransform().SetPosition({0, 500, 0}); }
  int MeteorsListed() const {
    int count = 0;
    for (const auto& entry : spawner->activeEnemies) count += entry.pointer && entry.pointer->name == "Meteor" ? 1 : 0;
    return count;
  }

  float started = 0;
};

TEST_F(MeteorShowerTest, TheFirstMeteorComesTwentySecondsAfterTheStartWithAWarningFromEighteen) {
  Start();
  RunUntil(17.9f);
  EXPECT_NE(Taunt(), "METEOR INCOMING!");
  RunUntil(18.05f);
  EXPECT_EQ(Taunt(), "METEOR INCOMING!");
  RunUntil(19.98f);
  EXPECT_FALSE(spawner->meteor);
  RunUntil(20.02f);
  ASSERT_TRUE(spawner->meteor);
  EXPECT_EQ(spawner->meteor->name, "Meteor");
  EXPECT_EQ(spawner->meteor->Parent(), &spawner->GetObject());
  EXPECT_TRUE(spawner->IsOnScreen(*spawner->meteor));
  EXPECT_EQ(spawner->activeEnemies.back().health, 1);
}

TEST_F(MeteorShowerTest, OnlyOneAtATimeAndTheNextComesInTheFirstFrameAfterItIsGone) {
  LaunchFromFarAbove();
  Start();
  spawner->meteorShowerTime = 1;
  RunUntil(1.05f);
  const platform::Ref<SceneObject> first = spawner->meteor;
  ASSERT_TRUE(first);
  RunUntil(4);
  EXPECT_EQ(spawner->meteor.Get(), first.Get());
  EXPECT_EQ(MeteorsListed(), 1);
  spawner->KillEnemy(first);
  harness.Frames(1);
  ASSERT_TRUE(spawner->meteor);
  EXPECT_NE(spawner->meteor.Get(), first.Get());
  EXPECT_EQ(MeteorsListed(), 1);
}

TEST_F(MeteorShowerTest, FromEitherEdgeItIsAimedAtThePlayersColumn) {
  for (const float edge : {ground->bottomLeft.x, ground->bottomRight.x}) {
    ground->bottomLeft.x = ground->bottomRight.x = edge;
    spawner->SpawnMeteor();
    const glm::vec3 from = spawner->meteorSpawnPoint->GetTransform().Position();
    EXPECT_FLOAT_EQ(from.x, edge);
    const glm::vec3 aim = glm::normalize(glm::vec3(0, 1, 0) - from);
    const auto& body = spawner->meteor->RequireComponent<platform::RigidBody>();
    EXPECT_NEAR(glm::distance(glm::normalize(spawner->meteorSpawnPoint->GetTransform().Forward()), aim), 0, 1e-5);
    EXPECT_NEAR(glm::distance(body.velocity, aim * 5.0f / body.mass), 0, 1e-4);
    spawner->KillEnemy(spawner->meteor);
  }
}

TEST_F(MeteorShowerTest, ABulletDestroysItBeforeItIsOnScreenWithoutTheEnemyDeathSound) {
  LaunchFromFarAbove();
  spawner->SpawnMeteor();
  SceneObject& bullet = Thing("Projectile");
  spawner->OnGameObjectCollision(Touch(*spawner->meteor, bullet));
  EXPECT_TRUE(spawner->activeEnemies.empty());
  EXPECT_TRUE(spawner->visibleEnemies.empty());
  EXPECT_EQ(BurstsPlaying(), 1);
  EXPECT_EQ(sounds->enemyDie->playCount, 0);
  EXPECT_EQ(sounds->meteorCrash->playCount, 0);
}

TEST_F(MeteorShowerTest, RestartRemovesTheMeteorAndStopsTheTimerUntilTheNextStart) {
  LaunchFromFarAbove();
  Start();
  spawner->meteorShowerTime = 1;
  RunUntil(1.05f);
  const platform::Ref<SceneObject> meteor = spawner->meteor;
  ASSERT_TRUE(meteor);
  game->RestartGame();
  harness.Frames(1);
  EXPECT_FALSE(meteor);
  EXPECT_FALSE(spawner->meteor);
  RunUntil(30);
  EXPECT_FALSE(spawner->meteor);
  Start();
  RunUntil(20.05f);
  EXPECT_TRUE(spawner->meteor);
}

TEST_F(MeteorShowerTest, APauseHoldsTheMeteorAndALongPauseBringsTheNextInTheFirstFrameAfter) {
  LaunchFromFarAbove();
  Start();
  spawner->meteorShowerTime = 1;
  RunUntil(1.05f);
  auto& body = spawner->meteor->RequireComponent<platform::RigidBody>();
  game->PauseGame(true);
  harness.Frames(1);
  const glm::vec3 held = spawner->meteor->GetTransform().Position();
  harness.Frames(60);
  EXPECT_TRUE(body.IsSleeping());
  EXPECT_EQ(spawner->meteor->GetTransform().Position(), held);
  game->PauseGame(false);
  harness.Frames(4);
  EXPECT_FALSE(body.IsSleeping());
  EXPECT_NE(spawner->meteor->GetTransform().Position(), held);

  spawner->KillEnemy(spawner->meteor);
  game->PauseGame(true);
  harness.Frames(1);
  EXPECT_FALSE(spawner->meteor);
  harness.Frames(120);  // longer than the period
  EXPECT_FALSE(spawner->meteor);
  game->PauseGame(false);
  harness.Frames(1);
  EXPECT_TRUE(spawner->meteor);
}

}  // namespace
