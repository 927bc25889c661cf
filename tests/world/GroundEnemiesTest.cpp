/*
 * Runs ground enemies inside a full gameplay scene: segments are copied from templates, handed to
 * the ground controller to activate their enemies, and brought into view by stepping harness
 * frames. Collisions then arrive by a direct call to the ground's handler, through the objects'
 * own message handlers, or from a bullet fired into the physics. The results are read from the
 * enemy's active flag and local position, the play counts of the sounds and the death bursts.
 * Tests that need an enemy in view step at least one frame first, since visibility is what lets it
 * move and be killed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/CollisionMessageHandler.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Templates.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Animator.h"
#include "platform/time/Clock.h"
#include "support/CaseName.h"
#include "support/GameplayScene.h"
#include "world/GroundEnemyController.h"

namespace {

using platform::SceneObject;

class GroundEnemiesTest : public test::GameplayScene {
 protected:
  // A new segment as the ground makes one, at x; its enemy brought to life.
  SceneObject& Segment(const char* name, float x) {
    SceneObject& copy = platform::Copy(*platform::Templates::Current().Get(name), {x, 0, 0}, glm::quat(1, 0, 0, 0));
    // A bare copy has not gone through SpawnSegment, so the activation that a spawned segment gets
    // has to be asked for here.
    ground->ActivateGroundEnemies(&copy);
    return copy;
  }
  static SceneObject& EnemyOf(const SceneObject& segment) {
    // Searches direct children only and takes the first one tagged as an enemy. A template without
    // one ends the test with the exception below rather than a null reference.
    for (size_t i = 0; i < segment.ChildCount(); ++i)
      if (segment.Child(i).tag == "Enemy") return segment.Child(i);
    throw std::logic_error("no enemy in " + segment.name);
  }
  static GroundEnemyController& Beast(const SceneObject& enemy) {
    return enemy.RequireComponent<GroundEnemyController>();
  }
  // The index is a slot in the spawner's list of bursts: the first kill of a test shows in slot 0,
  // the second in slot 1.
  glm::vec3 BurstAt(size_t index) const { return spawner->enemiDieParticles[index]->GetTransform().Position(); }
};

TEST_F(GroundEnemiesTest, NewSegmentsBringTheirEnemiesToLifeAndTheInitialFieldDoesNot) {
  // A field laid of segments with a beast each: they stay as the template has them.
  ground->segmentPool[0].segmentPiece = platform::Templates::Current().Get("SegmentGap");
  ground->segmentSpawnLimit = 1;
  ground->Restart();
  harness.Frames(1);
  // EnemyOf throws on a segment without an enemy, so this loop relies on the pool change above
  // reaching each laid segment.
  for (const auto& laid : ground->segments) EXPECT_FALSE(EnemyOf(*laid).ActiveSelf());
  EXPECT_TRUE(ground->activeGroundEnemies.empty());

  ground->SpawnSegment();
  SceneObject& riser = EnemyOf(*ground->segments.back());
  EXPECT_TRUE(riser.ActiveSelf());
  ASSERT_EQ(ground->activeGroundEnemies.size(), 1u);
  EXPECT_EQ(ground->activeGroundEnemies[0].health, 1);
  EXPECT_EQ(ground->activeGroundEnemies[0].pointer.Get(), &riser);
  // One handler, the ground itself: without it a touch would go unheard, and a second entry would
  // report the same touch twice.
  const auto& handlers = riser.RequireComponent<CollisionMessageHandler>().collisionHandlers;
  ASSERT_EQ(handlers.size(), 1u);
  EXPECT_EQ(handlers[0].Get(), &ground->GetObject());
  // No frame has run since the spawn, so the enemy has not yet been seen and must still be
  // waiting.
  EXPECT_FALSE(Beast(riser).move);
}

TEST_F(GroundEnemiesTest, InViewTheWalkerChargesLeftAndTheRiserRisesEachUpToItsRange) {
  SceneObject& walker = EnemyOf(Segment("SegmentLedge", 0));
  SceneObject& riser = EnemyOf(Segment("SegmentGap", -5));
  // Homes are taken before the first frame and in local space, so that any motion of the segment
  // itself does not count as the enemy's own.
  const glm::vec3 walkerHome = walker.GetTransform().LocalPosition(), riserHome = riser.GetTransform().LocalPosition();
  harness.Frames(1);
  EXPECT_TRUE(Beast(walker).move);
  EXPECT_TRUE(Beast(riser).move);
  EXPECT_TRUE(spawner->IsOnScreen(walker));
  EXPECT_TRUE(spawner->IsOnScreen(riser));
  EXPECT_EQ(sounds->groundEnemyCharge->playCount, 2);

  const float delta = 1.0f / 60.0f;
  harness.Frames(1, delta);  // visibility comes after the frame ticks: this is the first step
  const float walkerStep = Beast(walker).moveSpeed * delta, riserStep = Beast(riser).moveSpeed * delta;
  EXPECT_NEAR(walker.GetTransform().LocalPosition().x, walkerHome.x - walkerStep, 1e-5);
  EXPECT_NEAR(riser.GetTransform().LocalPosition().y, riserHome.y + riserStep, 1e-5);
  // Four more seconds in steps of a sixtieth, meant to outlast both charges so that the stopping
  // point can be checked.
  harness.Frames(60 * 4, delta);
  // An enemy stops on the first step that reaches or passes its range, so it may overshoot by up
  // to one step but never fall short. With a range of 2 and a step of 0.15 it would halt at 2.1,
  // after 14 steps; hence a tolerance of one step here and the one-sided check after it.
  EXPECT_NEAR(walker.GetTransform().LocalPosition().x, walkerHome.x - Beast(walker).maxMoveRange, walkerStep);
  EXPECT_LE(walker.GetTransform().LocalPosition().x, walkerHome.x - Beast(walker).maxMoveRange);
  EXPECT_NEAR(riser.GetTransform().LocalPosition().y, riserHome.y + Beast(riser).maxMoveRange, riserStep);
  EXPECT_GE(riser.GetTransform().LocalPosition().y, riserHome.y + Beast(riser).maxMoveRange);
}

TEST_F(GroundEnemiesTest, ABulletOrTheShieldedPlayerKillsItInViewWithTheSoundAndABurstAtHome) {
  SceneObject& bullet = Thing("Projectile");
  SceneObject& player = *game->player;
  // Far to the right, outside the view: its enemy is active but must not be killable yet.
  SceneObject& hidden = EnemyOf(Segment("SegmentLedge", 60));
  SceneObject& walker = EnemyOf(Segment("SegmentLedge", 0));
  SceneObject& riser = EnemyOf(Segment("SegmentGap", -5));
  // Long enough for the walker to leave its home, so that the later position checks prove a return
  // and not just a lack of movement.
  harness.Frames(30);
  ground->OnGameObjectCollision(Touch(hidden, bullet));
  EXPECT_TRUE(hidden.ActiveSelf());
  // With the shield off, the player's touch must leave the walker alone; the same touch kills the
  // riser further down once the shield is on.
  game->isShieldOn = false;
  ground->OnGameObjectCollision(Touch(walker, player));
  EXPECT_TRUE(walker.ActiveSelf());
  EXPECT_EQ(BurstsPlaying(), 0);

  ground->OnGameObjectCollision(Touch(walker, bullet));
  EXPECT_FALSE(walker.ActiveSelf());
  EXPECT_FALSE(spawner->IsOnScreen(walker));
  EXPECT_FALSE(Beast(walker).move);
  EXPECT_EQ(walker.GetTransform().LocalPosition(), Beast(walker).initailPosition);
  EXPECT_EQ(sounds->groundEnemyDie->playCount, 1);
  // The walker is back at its home by now, so its current position is where the burst belongs,
  // with the depth fixed at -2.
  EXPECT_EQ(BurstAt(0), glm::vec3(glm::vec2(walker.GetTransform().Position()), -2));

  game->isShieldOn = true;
  ground->OnGameObjectCollision(Touch(riser, player));
  EXPECT_FALSE(riser.ActiveSelf());
  EXPECT_EQ(sounds->groundEnemyDie->playCount, 2);
  const glm::vec3 home = riser.GetTransform().Position();
  // The riser's burst is lifted 3 above its home, unlike the walker's, which sits exactly on it.
  EXPECT_EQ(BurstAt(1), glm::vec3(home.x, home.y + 3, -2));
}

// The player touching a beast in view: the shield as it was before the touch decides, whichever of the
// touch's two reports (the player's to the game, the beast's to the ground) comes first. The
// invulnerability after an earlier hit spares the player and not the beast.
struct ShieldTouch {
  const char* name;
  int shieldLevel;  // 0: no shield
  bool invulnerable;
  bool playerReportsFirst;
  bool beastDies, playerDies;
  int shieldLevelAfter;
};

class ShieldTouchTest : public GroundEnemiesTest, public ::testing::WithParamInterface<ShieldTouch> {};

TEST_P(ShieldTouchTest, TheShieldBeforeTheTouchDecides) {
  const ShieldTouch& touch = GetParam();
  StartRun();
  SceneObject& beast = EnemyOf(Segment("SegmentLedge", 0));
  harness.Frames(1);
  ASSERT_TRUE(spawner->IsOnScreen(beast));
  game->shieldLevel = touch.shieldLevel;
  // The flag and the level are set together, since the game state holds both and the checks below
  // expect the flag to be on just when the level is above 0.
  game->isShieldOn = touch.shieldLevel > 0;
  game->isGod = touch.invulnerable;
  // No frame runs between here and the checks, so this short time cannot run out during the test.
  game->isGodDuration = touch.invulnerable ? 0.1f : 0;

  SceneObject& player = *game->player;
  // Both reports go through the handlers wired on the objects, so the wiring to the game and to
  // the ground is tested along with the decision.
  auto playerReports = [&] { player.RequireComponent<CollisionMessageHandler>().Report(beast); };
  auto beastReports = [&] { beast.RequireComponent<CollisionMessageHandler>().Report(player); };
  if (touch.playerReportsFirst) {
    playerReports();
    beastReports();
  } else {
    beastReports();
    playerReports();
  }

  EXPECT_EQ(!beast.ActiveSelf(), touch.beastDies);
  EXPECT_EQ(sounds->groundEnemyDie->playCount, touch.beastDies ? 1 : 0);
  EXPECT_EQ(game->playerState == PlayerState::Dead, touch.playerDies);
  // A hit costs one level unless the player was invulnerable: 2 becomes 1 with the shield still
  // on, 1 becomes 0 and switches it off, and 1 while invulnerable stays 1.
  EXPECT_EQ(game->shieldLevel, touch.shieldLevelAfter);
  EXPECT_EQ(game->isShieldOn, touch.shieldLevelAfter > 0);
  EXPECT_EQ(game->isGod, !touch.playerDies) << "a hit the shield took, or one met invulnerable";
}

// Five starting states, each in both report orders. The two rows of a pair differ only in the
// order, so their outcomes must stay equal.
INSTANTIATE_TEST_SUITE_P(
    Touches, ShieldTouchTest,
    ::testing::Values(
        ShieldTouch{"NoShield_PlayerFirst", 0, false, true, false, true, 0},
        ShieldTouch{"NoShield_BeastFirst", 0, false, false, false, true, 0},
        ShieldTouch{"NoShieldInvulnerable_PlayerFirst", 0, true, true, false, false, 0},
        ShieldTouch{"NoShieldInvulnerable_BeastFirst", 0, true, false, false, false, 0},
        ShieldTouch{"LastLevel_PlayerFirst", 1, false, true, true, false, 0},
        ShieldTouch{"LastLevel_BeastFirst", 1, false, false, true, false, 0},
        ShieldTouch{"LastLevelInvulnerable_PlayerFirst", 1, true, true, true, false, 1},
        ShieldTouch{"LastLevelInvulnerable_BeastFirst", 1, true, false, true, false, 1},
        ShieldTouch{"TwoLevels_PlayerFirst", 2, false, true, true, false, 1},
        ShieldTouch{"TwoLevels_BeastFirst", 2, false, false, true, false, 1}),
    test::CaseName());

// The touch that spent the shield counts for its own frame only: another beast met in a later frame,
// the shield gone and the invulnerability still on, spares the player and is spared.
TEST_F(GroundEnemiesTest, ASpentShieldCountsOnlyForTheFrameOfItsTouch) {
  StartRun();
  SceneObject& first = EnemyOf(Segment("SegmentLedge", 0));
  SceneObject& second = EnemyOf(Segment("SegmentGap", -5));
  harness.Frames(1);
  game->shieldLevel = 1;
  game->isShieldOn = true;
  SceneObject& player = *game->player;
  player.RequireComponent<CollisionMessageHandler>().Report(first);
  first.RequireComponent<CollisionMessageHandler>().Report(player);
  EXPECT_FALSE(first.ActiveSelf());
  // Moves on to a new frame, which ends the first touch's claim on the spent shield.
  harness.Frames(1);
  // Without the invulnerability the second beast would kill the player, and the checks below would
  // no longer test what they are meant to.
  ASSERT_TRUE(game->isGod);
  second.RequireComponent<CollisionMessageHandler>().Report(player);
  player.RequireComponent<CollisionMessageHandler>().Report(second);
  EXPECT_TRUE(second.ActiveSelf());
  EXPECT_NE(game->playerState, PlayerState::Dead);
}

TEST_F(GroundEnemiesTest, TheGunsBulletReachesItThroughThePhysics) {
  SceneObject& walker = EnemyOf(Segment("SegmentLedge", 0));
  harness.Frames(1);
  const glm::vec3 at = walker.GetTransform().Position();
  // Held through a Ref, which can be asked later whether the bullet still exists; a plain
  // reference could not tell.
  const platform::Ref<SceneObject> shot = &Fire(at + glm::vec3(0, 2.5f, 0), {0, -24, 0});
  harness.Frames(12);
  EXPECT_FALSE(walker.ActiveSelf());
  EXPECT_EQ(sounds->groundEnemyDie->playCount, 1);
  EXPECT_FALSE(shot);  // the gun took its bullet back
}

TEST_F(GroundEnemiesTest, LeavingTheViewUnhitSwitchesItOffAtHomeForGood) {
  SceneObject& segment = Segment("SegmentLedge", 0);
  SceneObject& walker = EnemyOf(segment);
  harness.Frames(30);
  // Moving the segment carries its enemy out of view with it, as scrolling would.
  segment.GetTransform().SetPosition({-40, 0, 0});
  harness.Frames(1);
  EXPECT_FALSE(walker.ActiveSelf());
  EXPECT_FALSE(spawner->IsOnScreen(walker));
  EXPECT_EQ(walker.GetTransform().LocalPosition(), Beast(walker).initailPosition);
  // Back in view, the enemy must stay off: passing out of sight once has ended its turn.
  segment.GetTransform().SetPosition({0, 0, 0});
  harness.Frames(5);
  EXPECT_FALSE(walker.ActiveSelf());
}

TEST_F(GroundEnemiesTest, TheBombsKillOnlySwitchesItOffAndTheEndingSkipsEnemiesGoneWithTheirSegments) {
  SceneObject& gone = Segment("SegmentGap", 40);
  SceneObject& walker = EnemyOf(Segment("SegmentLedge", 0));
  harness.Frames(1);
  // Goes straight to the spawner, with no collision and no part played by the ground's handler.
  spawner->KillEnemy(&walker);
  EXPECT_FALSE(walker.ActiveSelf());
  EXPECT_FALSE(spawner->IsOnScreen(walker));
  EXPECT_EQ(BurstsPlaying(), 1);

  SceneObject& riser = EnemyOf(Segment("SegmentGap", -5));
  platform::Destroy(gone);
  // Lets the destruction take effect, so the ground's list now holds an entry whose enemy is gone.
  harness.Frames(1);
  test::LogCapture log;
  ground->DissableGroundEnemies();
  EXPECT_FALSE(riser.ActiveSelf());
  // The entries of the destroyed, the killed and the switched-off enemy all remain: the call walks
  // the list without pruning it.
  EXPECT_EQ(ground->activeGroundEnemies.size(), 3u);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(GroundEnemiesTest, AFlyingEnemyWiredToTheGroundByMistakeIsIgnoredQuietly) {
  SceneObject& demon = AddFlyer("Demon", {2, 4, 0}, 3);
  harness.Frames(1);
  // Being in view rules out visibility as the reason why the touch is ignored.
  ASSERT_TRUE(spawner->IsOnScreen(demon));
  test::LogCapture log;
  ground->OnGameObjectCollision(Touch(demon, Thing("Projectile")));
  EXPECT_TRUE(demon.ActiveSelf());
  EXPECT_EQ(sounds->groundEnemyDie->playCount, 0);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(GroundEnemiesTest, TheDeathEffectThrowsTheFourLegsUpward) {
  SceneObject& walker = EnemyOf(Segment("SegmentLedge", 0));
  // Called directly, without a collision, so only the effect on the legs and the animation is
  // under test.
  Beast(walker).ExecuteDeath();
  for (const auto& leg : Beast(walker).legs) {
    const auto& body = leg->RequireComponent<platform::RigidBody>();
    EXPECT_FALSE(body.isKinematic);
    EXPECT_TRUE(body.useGravity);
    // The upward push acts as an impulse of 5, so a leg of mass 2 would leave at 2.5; the sideways
    // part is bounded by the same figure.
    EXPECT_FLOAT_EQ(body.velocity.y, 5 / body.mass);
    EXPECT_LE(std::abs(body.velocity.x), 5 / body.mass);
  }
  harness.Frames(10);
  EXPECT_EQ(walker.Child(0).RequireComponent<platform::Animator>().state, "SpiderMonsterDie");
}

}  // namespace
