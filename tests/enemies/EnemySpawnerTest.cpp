#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "AllocationCount.h"
#include "platform/audio/AudioSource.h"
#include "platform/gui/Text.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"
#include "support/GameplayScene.h"

namespace {

using platform::SceneObject;

// The spawner's own rules, as the game plays without ASSIST.
class EnemySpawnerTest : public test::GameplayScene {
 protected:
  std::string Taunt() const { return platform::Find("Canvas/Taunt")->RequireComponent<platform::Text>().text; }
};

TEST_F(EnemySpawnerTest, SpawnsOnTheTimerWithHealthFromOneToSevenMirroredWhenComingFromTheLeft) {
  spawner->spawnInterval = 0.05f;
  spawner->maximumEnemies = 400;
  spawner->mostHealth = 7;
  game->PlayerStart();
  game->isGodTimeMax = 1e9f;  // contacts with the player must not end the run
  game->isGod = true;
  harness.Frames(60 * 6);
  ASSERT_GT(spawner->activeEnemies.size(), 100u);
  std::set<int> healths;
  int mirrored = 0;
  for (const auto& entry : spawner->activeEnemies) {
    if (!entry.pointer) continue;
    healths.insert(entry.health);
    const platform::Transform& transform = entry.pointer->GetTransform();
    // Drifting stops short of x = 0, so the side an enemy came from stays the side it is on.
    EXPECT_EQ(transform.LocalScale().x < 0, transform.Position().x < 0) << entry.pointer->name;
    mirrored += transform.LocalScale().x < 0 ? 1 : 0;
    EXPECT_NE(entry.pointer->name.find("(Clone)"), std::string::npos);
  }
  EXPECT_EQ(healths, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_GT(mirrored, 20);
}

// The meteor and five wisps make six, one short of the stronger taunt. A spawn is due every 0.1 s,
// or six frames: the first falls within the 1 + 7 frames run before the size is read, the second
// within the next seven, and the last fourteen would bring two more without the cap of 8.
TEST_F(EnemySpawnerTest, TheTauntComesWhenASpawnMakesSevenWithTheMeteorCounting) {
  spawner->spawnInterval = 0.1f;
  spawner->maximumEnemies = 8;
  game->PlayerStart();
  spawner->SpawnMeteor();
  for (int i = 0; i < 5; ++i) AddFlyer("Wisp", {0, 30, 0}, 1);
  harness.Frames(1);
  EXPECT_EQ(Taunt(), "LETS ROCK!");
  harness.Frames(7);  // the next spawn makes seven
  EXPECT_EQ(spawner->activeEnemies.size(), 7u);
  EXPECT_EQ(Taunt(), "EVIL IS GETING STRONGER!");
  harness.Frames(7);
  EXPECT_EQ(spawner->activeEnemies.size(), 8u);  // the cap: no more
  harness.Frames(14);
  EXPECT_EQ(spawner->activeEnemies.size(), 8u);
}

TEST_F(EnemySpawnerTest, EnemiesDriftToThePlayersColumnAndSinkFastOutsideTheBand) {
  struct Case {
    glm::vec2 at;
    bool mirrored;  // came from the left
    glm::vec2 parking;  // the speed when parking over the column
    glm::vec2 passing;  // and when drifting through it, under ASSIST
  };
  const Case cases[] = {
      {{0.3f, 5.5f}, false, {-1.25f, -1.0f}, {-1.25f, -1.0f}},
      {{-0.3f, -5.5f}, true, {1.25f, -1.0f}, {1.25f, -1.0f}},
      {{0.29f, 5.49f}, false, {0, -0.3f}, {-1.25f, -0.2f}},
      {{-0.29f, -5.49f}, true, {0, -0.3f}, {1.25f, -0.2f}},
      {{0.0f, 3.0f}, true, {0, -0.3f}, {1.25f, -0.2f}},
      {{-7.0f, 12.0f}, true, {1.25f, -1.0f}, {1.25f, -1.0f}},
      {{-2.0f, 3.0f}, false, {1.25f, -0.3f}, {-1.25f, -0.2f}},  // went past from the right: on it goes
  };
  game->PlayerStart();
  spawner->StopRoutine("SpawnEnemy");
  for (const bool through : {false, true}) {
    SCOPED_TRACE(through ? "drifting through" : "parking");
    game->assist = through;
    std::vector<SceneObject*> enemies;
    for (const Case& c : cases) {
      SceneObject& enemy = AddFlyer("Demon", {c.at, 3}, 7);
      if (c.mirrored) enemy.GetTransform().SetLocalScale({-1, 1, 1});
      enemies.push_back(&enemy);
    }
    const float delta = 1.0f / 60.0f;
    harness.Frames(1, delta);
    for (size_t i = 0; i < enemies.size(); ++i) {
      const glm::vec2 speed = through ? cases[i].passing : cases[i].parking;
      const glm::vec3 at = enemies[i]->GetTransform().Position();
      EXPECT_NEAR(at.x, cases[i].at.x + speed.x * delta, 1e-5) << i;
      EXPECT_NEAR(at.y, cases[i].at.y + speed.y * delta, 1e-5) << i;
      EXPECT_EQ(at.z, 0) << i;
    }

    game->PauseGame(true);
    const glm::vec3 held = enemies[0]->GetTransform().Position();
    harness.Frames(30);
    EXPECT_EQ(enemies[0]->GetTransform().Position(), held);
    game->PauseGame(false);
    for (SceneObject* enemy : enemies) spawner->KillEnemy(enemy);
    harness.Frames(1);
  }
}

// Placed at (2, 4), inside the slow band: it drifts in at 1.25 a second, stops within 0.3 of the column
// and stays there, sinking 0.3 a second all the while.
TEST_F(EnemySpawnerTest, AFlyerStopsWithinTheColumnAndStaysThereSinkingSlowlyInTheBand) {
  game->PlayerStart();
  spawner->StopRoutine("SpawnEnemy");
  game->isGod = true;
  game->isGodTimeMax = 1e9f;
  SceneObject& flyer = AddFlyer("Wisp", {2, 4, 0}, 7);
  const float delta = 1.0f / 60.0f;
  float parkedAt = 0;
  for (int frame = 1; frame <= 60 * 5 / 2; ++frame) {  // until just before it would reach the player
    const glm::vec3 before = flyer.GetTransform().Position();
    harness.Frames(1, delta);
    const glm::vec3 now = flyer.GetTransform().Position();
    ASSERT_NEAR(now.y - before.y, -0.3f * delta, 1e-5) << "frame " << frame;
    if (std::abs(before.x) >= 0.3f) {
      EXPECT_NEAR(now.x - before.x, -1.25f * delta, 1e-5) << "frame " << frame;
    } else {
      if (parkedAt == 0) parkedAt = before.x;
      EXPECT_EQ(now.x, parkedAt) << "frame " << frame;
    }
  }
  EXPECT_GT(parkedAt, 0);
  EXPECT_LT(parkedAt, 0.3f);
  EXPECT_NEAR(flyer.GetTransform().Position().y, 4 - 0.3f * 2.5f, 1e-3);
}

TEST_F(EnemySpawnerTest, AFlyerDriftingThroughLeavesPlayBeyondTheSpawnPointsOnItsFarSide) {
  game->PlayerStart();
  spawner->StopRoutine("SpawnEnemy");
  game->assist = true;
  const float edge = spawner->goneBeyond;
  SceneObject& leaving = AddFlyer("Wisp", {-edge + 0.01f, 3, 0}, 2);   // going left, about to cross
  SceneObject& coming = AddFlyer("Wisp", {-edge - 1, 3, 0}, 2);        // from the left, still coming
  coming.GetTransform().SetLocalScale({-1, 1, 1});
  const platform::Ref<SceneObject> left = &leaving;
  const int bursts = BurstsPlaying();
  harness.Frames(2);
  EXPECT_FALSE(left);
  ASSERT_EQ(spawner->activeEnemies.size(), 1u);
  EXPECT_EQ(spawner->activeEnemies[0].pointer.Get(), &coming);
  EXPECT_EQ(BurstsPlaying(), bursts);  // out of sight: no burst
}

TEST_F(EnemySpawnerTest, EachBulletCostsOneHealthOnScreenOnlyAndTheLastKillsWithTheDeathSound) {
  SceneObject& bullet = Thing("Projectile");
  const auto sparksPlaying = [this] {
    int playing = 0;
    for (const auto& spark : spawner->hitSparkParticles)
      playing += spark->RequireComponent<platform::ParticleSystem>().IsPlaying() ? 1 : 0;
    return playing;
  };
  // Health 1 skips the loop of hurts and dies by its first counted bullet; health 7 takes six
  // hurts and dies by the seventh. The sound and kill counters run on through both passes, so they
  // are compared with values read just before the hits.
  for (const int health : {1, 7}) {
    SceneObject& enemy = AddFlyer("Demon", {2, 4, 0}, health);
    const platform::Ref<SceneObject> alive = &enemy;
    spawner->OnGameObjectCollision(Touch(enemy, bullet));  // not yet on screen
    EXPECT_EQ(spawner->activeEnemies.back().health, health);
    spawner->AddToVisibleEnemies(&enemy);
    const int sounded = sounds->enemyDie->playCount, hitSounds = sounds->enemyHit->playCount, kills = game->kills;
    for (int hit = 1; hit < health; ++hit) {
      enemy.RequireComponent<platform::RigidBody>().velocity = {3, 1, 0};
      spawner->OnGameObjectCollision(Touch(enemy, bullet));
      EXPECT_EQ(spawner->activeEnemies.back().health, health - hit);
      EXPECT_EQ(enemy.RequireComponent<platform::RigidBody>().velocity, glm::vec3(0.0f)) << "hit " << hit;
      // Each hurt is heard and seen, as sparks from a pool of four.
      EXPECT_EQ(sounds->enemyHit->playCount, hitSounds + hit);
      // No frame passes between hits, so no spark ends meanwhile. Hits five and six find all four
      // in use and still cost health.
      EXPECT_EQ(sparksPlaying(), std::min(hit, 4));
    }
    EXPECT_EQ(sounds->enemyDie->playCount, sounded);
    EXPECT_EQ(game->kills, kills);
    spawner->OnGameObjectCollision(Touch(enemy, bullet));
    EXPECT_TRUE(spawner->activeEnemies.empty());
    EXPECT_TRUE(spawner->visibleEnemies.empty());
    EXPECT_FALSE(enemy.ActiveSelf());
    EXPECT_EQ(sounds->enemyDie->playCount, sounded + 1);
    // The killing bullet plays the death sound in place of the hit sound, so seven bullets are
    // heard as six hits.
    EXPECT_EQ(sounds->enemyHit->playCount, hitSounds + health - 1);
    EXPECT_EQ(game->kills, kills + 1);
    harness.Frames(1);
    EXPECT_FALSE(alive);
  }
  EXPECT_EQ(BurstsPlaying(), 2);
}

TEST_F(EnemySpawnerTest, TouchingGroundKillZoneOrPlayerDestroysWithABurstAndOnlyTheMeteorSounds) {
  for (const char* tag : {"Ground", "KillZone", "Player"}) {
    SceneObject& enemy = AddFlyer("Wisp", {1, 2, 0}, 7);
    spawner->AddToVisibleEnemies(&enemy);
    const int bursts = BurstsPlaying();
    spawner->OnGameObjectCollision(Touch(enemy, Thing(tag)));
    EXPECT_TRUE(spawner->activeEnemies.empty()) << tag;
    EXPECT_TRUE(spawner->visibleEnemies.empty()) << tag;
    EXPECT_EQ(BurstsPlaying(), bursts + 1) << tag;
  }
  EXPECT_EQ(sounds->enemyDie->playCount, 0);
  EXPECT_EQ(sounds->meteorCrash->playCount, 0);

  SceneObject& camera = *platform::Find("MainCamera");
  const glm::vec3 rest = camera.GetTransform().Position();
  // Three flyers have just burst, yet the camera stays at rest: the shake checked below belongs to
  // the meteor's impact.
  harness.Frames(1);
  EXPECT_EQ(camera.GetTransform().Position(), rest);
  spawner->SpawnMeteor();
  spawner->OnGameObjectCollision(Touch(*spawner->meteor, Thing("Player")));
  EXPECT_EQ(sounds->meteorCrash->playCount, 1);
  EXPECT_TRUE(spawner->activeEnemies.empty());
  // The impact shakes the view, briefly.
  harness.Frames(2);
  EXPECT_GT(glm::length(camera.GetTransform().Position() - rest), 0.01f);
  harness.Frames(30);
  EXPECT_EQ(camera.GetTransform().Position(), rest);
}

TEST_F(EnemySpawnerTest, TheBurstIsPlayedInFrontWhereTheEnemyDiedAndAFullPoolShowsNothingElse) {
  SceneObject& first = AddFlyer("Demon", {3, 4, 0}, 1);
  spawner->KillEnemy(&first);
  // The first death takes the first entry of the pool, so the filling below starts at index 1 and
  // leaves none free.
  const SceneObject& burst = *spawner->enemiDieParticles[0];
  EXPECT_EQ(burst.GetTransform().Position(), glm::vec3(3, 4, -2));
  for (size_t i = 1; i < spawner->enemiDieParticles.size(); ++i) spawner->PlayDeathParticle({0, 0, 0});
  const size_t pool = spawner->enemiDieParticles.size();
  EXPECT_EQ(BurstsPlaying(), static_cast<int>(pool));

  // With no burst free, the enemy must still leave the list and go inactive. The unchanged
  // position and pool size show that a playing burst is not taken over and that no new one is
  // made.
  SceneObject& second = AddFlyer("Demon", {-3, 5, 0}, 1);
  spawner->DestroyEnemyObject(&second);
  EXPECT_TRUE(spawner->activeEnemies.empty());
  EXPECT_FALSE(second.ActiveSelf());
  EXPECT_EQ(burst.GetTransform().Position(), glm::vec3(3, 4, -2));
  EXPECT_EQ(spawner->enemiDieParticles.size(), pool);
  harness.Frames(90);  // the bursts end and come free again
  EXPECT_EQ(BurstsPlaying(), 0);
}

// The stranger is on the screen list but has no entry in activeEnemies, so it is switched off and
// not destroyed: a frame later Find still returns it, inactive as it is.
TEST_F(EnemySpawnerTest, KillingSomethingNotSpawnedHereOnlySwitchesItOffWithABurst) {
  SceneObject& stranger = Thing("Enemy");
  spawner->AddToVisibleEnemies(&stranger);
  spawner->KillEnemy(&stranger);
  EXPECT_FALSE(stranger.ActiveSelf());
  EXPECT_TRUE(spawner->visibleEnemies.empty());
  EXPECT_EQ(BurstsPlaying(), 1);
  harness.Frames(1);
  EXPECT_NE(platform::Find("Enemy"), nullptr);
}

TEST_F(EnemySpawnerTest, TheScreenListHoldsEachEnemyOnce) {
  SceneObject& enemy = AddFlyer("Wisp", {0, 30, 0}, 2);
  spawner->AddToVisibleEnemies(&enemy);
  spawner->AddToVisibleEnemies(&enemy);
  EXPECT_EQ(spawner->visibleEnemies.size(), 1u);
  spawner->RemoveFromVisibleEmenies(&enemy);
  spawner->RemoveFromVisibleEmenies(&enemy);
  EXPECT_TRUE(spawner->visibleEnemies.empty());
}

// The lists are public: scripts and other code write them too, and the spawner reads them as they are.
TEST_F(EnemySpawnerTest, TheListsAreReadAsOtherCodeLeftThem) {
  SceneObject& first = AddFlyer("Wisp", {0, 30, 0}, 2);
  SceneObject& second = AddFlyer("Wisp", {1, 30, 0}, 2);
  spawner->AddToVisibleEnemies(&first);
  spawner->AddToVisibleEnemies(&second);
  ASSERT_TRUE(spawner->IsOnScreen(first));
  // One taken out and another put in by other code: the same length, other contents.
  SceneObject& third = AddFlyer("Wisp", {2, 30, 0}, 2);
  spawner->visibleEnemies.erase(spawner->visibleEnemies.begin());
  spawner->visibleEnemies.push_back(&third);
  spawner->activeEnemies.erase(spawner->activeEnemies.begin());
  EXPECT_FALSE(spawner->IsOnScreen(first));
  EXPECT_TRUE(spawner->IsOnScreen(third));
  // Not the spawner's any more: a hit does nothing, and a touch only switches it off.
  SceneObject& bullet = Thing("Projectile");
  spawner->visibleEnemies.push_back(&first);
  spawner->OnGameObjectCollision(Touch(first, bullet));
  EXPECT_TRUE(first.ActiveSelf());
  spawner->OnGameObjectCollision(Touch(third, bullet));
  EXPECT_EQ(spawner->activeEnemies.back().health, 1);
  spawner->OnGameObjectCollision(Touch(third, bullet));
  EXPECT_FALSE(third.ActiveSelf());
  ASSERT_EQ(spawner->activeEnemies.size(), 1u);
  EXPECT_EQ(spawner->activeEnemies[0].pointer.Get(), &second);
  EXPECT_EQ(spawner->visibleEnemies.size(), 2u);  // second, first
}

// The bomb kills as KillEnemy would, front first: bursts in that order, the spawner's own destroyed, a
// ground enemy only switched off, what is not on screen left as it was, and the meteor not counted.
TEST_F(EnemySpawnerTest, KillingEveryOnScreenGoesFrontFirstAndLeavesTheRestListedInOrder) {
  SceneObject& offScreen = AddFlyer("Wisp", {0, 30, 0}, 2);
  SceneObject& front = AddFlyer("Demon", {3, 4, 0}, 5);
  SceneObject& back = AddFlyer("Wisp", {-2, 5, 0}, 5);
  SceneObject& later = AddFlyer("Wisp", {0, 31, 0}, 2);
  SceneObject& stranger = Thing("Enemy");
  spawner->SpawnMeteor();
  const platform::Ref<SceneObject> meteor = spawner->meteor, frontRef = &front, backRef = &back;
  spawner->AddToVisibleEnemies(&front);
  spawner->AddToVisibleEnemies(&stranger);
  {
    SceneObject& gone = Thing("Enemy");
    spawner->AddToVisibleEnemies(&gone);
    platform::Destroy(gone);
  }
  harness.Frames(1);  // the gone one's entry stays, naming nothing
  spawner->AddToVisibleEnemies(&back);
  ASSERT_EQ(spawner->visibleEnemies.size(), 5u);  // meteor, front, stranger, gone, back

  EXPECT_EQ(spawner->KillEveryOnScreen(), 3);
  EXPECT_TRUE(spawner->visibleEnemies.empty());
  ASSERT_EQ(spawner->activeEnemies.size(), 2u);
  EXPECT_EQ(spawner->activeEnemies[0].pointer.Get(), &offScreen);
  EXPECT_EQ(spawner->activeEnemies[1].pointer.Get(), &later);
  EXPECT_FALSE(stranger.ActiveSelf());
  const auto burstAt = [this](size_t index) { return spawner->enemiDieParticles[index]->GetTransform().Position(); };
  EXPECT_EQ(burstAt(1), glm::vec3(3, 4, -2));
  EXPECT_EQ(burstAt(3), glm::vec3(-2, 5, -2));
  harness.Frames(1);
  EXPECT_FALSE(meteor);
  EXPECT_FALSE(frontRef);
  EXPECT_FALSE(backRef);
  EXPECT_TRUE(offScreen.ActiveSelf());
  EXPECT_NE(platform::Find("Enemy"), nullptr);
}

// StartGame does not look for a routine already running, so two calls add two, and Restart has to
// stop both rather than the latest alone.
TEST_F(EnemySpawnerTest, StartingTwiceRunsTwoSpawnRoutinesAndRestartStopsThemAndClearsEverything) {
  const size_t before = harness.engine->scheduler.RunningRoutines();
  spawner->StartGame();
  spawner->StartGame();
  EXPECT_EQ(harness.engine->scheduler.RunningRoutines(), before + 2);
  spawner->SpawnMeteor();
  SceneObject& enemy = AddFlyer("Demon", {1, 3, 0}, 3);
  spawner->AddToVisibleEnemies(&enemy);
  const platform::Ref<SceneObject> meteor = spawner->meteor;

  spawner->Restart();
  EXPECT_FALSE(spawner->moveEnemy);
  EXPECT_TRUE(spawner->activeEnemies.empty());
  EXPECT_TRUE(spawner->visibleEnemies.empty());
  EXPECT_EQ(spawner->maximumEnemies, 10);
  EXPECT_EQ(BurstsPlaying(), 0);
  harness.Frames(1);
  EXPECT_FALSE(meteor);
  EXPECT_EQ(harness.engine->scheduler.RunningRoutines(), before);
  spawner->spawnInterval = 0.01f;
  harness.Frames(30);
  EXPECT_TRUE(spawner->activeEnemies.empty());
}

// Flyers destroyed come back to their template's pool, and a spawn that takes one from there asks
// the heap for nothing (a new copy of a flyer is some fifty allocations). Every flyer is shot down each
// second, so that spawns keep coming from the pools.
TEST_F(EnemySpawnerTest, DestroyedFlyersComeBackAndASpawnFromThePoolAllocatesNothing) {
  spawner->spawnInterval = 0.1f;
  spawner->maximumEnemies = 6;
  ground->segmentSpawnLimit = 1;
  game->PlayerStart();
  game->isGodTimeMax = 1e9f;
  game->isGod = true;
  std::vector<platform::Ref<SceneObject>> flyers;
  std::set<const SceneObject*> shotDown;
  auto second = [&](auto&& frame) {
    for (int i = 0; i < 60; ++i) frame();
    flyers.clear();
    for (const auto& entry : spawner->activeEnemies) flyers.push_back(entry.pointer);
    for (const auto& flyer : flyers) {
      shotDown.insert(flyer.Get());
      spawner->KillEnemy(flyer);
    }
  };
  for (int i = 0; i < 10; ++i) second([this] { harness.Frames(1); });  // each pool holds what is out at once
  const platform::World& world = harness.World();
  size_t spawns = 0, allocations = 0;
  for (int i = 0; i < 20; ++i) {
    second([&] {
      const platform::WorldWork before = world.Work();
      const size_t enemies = spawner->activeEnemies.size();
      const size_t allocationsBefore = AllocationCount();
      harness.Frames(1);
      // Frames with a spawn of a flyer shot down before and nothing else entering (a ground segment, a
      // power-up) or leaving; the largest flyer is seven objects, its outline ring included.
      const bool reusedSpawnOnly = spawner->activeEnemies.size() == enemies + 1 &&
                                   shotDown.contains(spawner->activeEnemies.back().pointer.Get()) &&
                                   world.Work().objectsDestroyed == before.objectsDestroyed &&
                                   world.Work().objectsEntered - before.objectsEntered <= 7;
      if (!reusedSpawnOnly) return;
      ++spawns;
      allocations += AllocationCount() - allocationsBefore;
    });
  }
  EXPECT_GT(spawns, 80u);
  // Room only for the odd frame in which one of the game's lists (the delayed calls of a meteor
  // shower) reaches a new size.
  EXPECT_LE(allocations * 20, spawns) << allocations << " allocations in " << spawns << " spawns";
}

}  // namespace
