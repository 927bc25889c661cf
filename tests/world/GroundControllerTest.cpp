/*
 * Runs the ground controller in the gameplay scene and checks how it lays, scrolls, replaces and
 * resets segments, background pieces, powerups and decorative flyers, and how it paces the score.
 * Most tests call Start, take a baseline, set controller fields by hand to force one case, then
 * step frames and compare. Spawning and powerup tests call the controller's methods directly, with
 * no run started. The last scene test stands apart from the fixture and feeds the loader a small
 * scene of its own.
 */
#include <gtest/gtest.h>

#include "core/CollisionMessageHandler.h"
#include "core/GameController.h"
#include "platform/object/Copy.h"
#include "platform/object/Templates.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ShapeRenderer.h"
#include "support/GameplayScene.h"
#include "world/GroundController.h"

namespace {

using platform::SceneObject;

// The real gameplay scene at 1920x1080: the camera sees 21.3 units across.
class GroundControllerTest : public test::GameplayScene {
 protected:
  float X(const platform::Ref<SceneObject>& object) const { return object->GetTransform().LocalPosition().x; }
  // In list order, which is also left to right: the front is the oldest segment and the next to be
  // cleaned up, the back is the newest.
  std::vector<float> SegmentXs() const {
    std::vector<float> xs;
    for (const auto& segment : ground->segments) xs.push_back(X(segment));
    return xs;
  }
  // The frame run here already moves the field and adds to the score timer, so tests that need
  // exact figures take their baseline or reset the timer after this call.
  void Start() {
    game->PlayerStart();
    harness.Frames(1);
  }
};

TEST_F(GroundControllerTest, LaysTheInitialFieldBetweenTheCleanUpAndSpawnPoints) {
  EXPECT_NEAR(ground->screenSize, 21.33f, 0.01f);
  EXPECT_EQ(ground->spawnPoint, 20);
  EXPECT_EQ(ground->cleanUpPoint, -20);
  // Segments are 10 wide and start at the clean-up point; the next would lie at 20, the spawn
  // point itself, and is not laid.
  EXPECT_EQ(SegmentXs(), (std::vector<float>{-20, -10, 0, 10}));
  EXPECT_EQ(ground->bgSegments.size(), 4u);
  EXPECT_EQ(ground->edgePoints.size(), 5u);
  // Four corners and the first one again, which closes the outline.
  EXPECT_EQ(ground->edgePoints.front(), ground->edgePoints.back());
}

TEST_F(GroundControllerTest, APlainSegmentFollowsEveryOtherAndAPoolOfOneDrawsOnlyThePlainOne) {
  int plainAfterOther = 0;
  std::string previous;
  for (int i = 0; i < 300; ++i) {
    ground->SpawnSegment();
    const std::string name = ground->segments.back()->name;
    if (previous != "SegmentPlain(Clone)" && !previous.empty()) {
      EXPECT_EQ(name, "SegmentPlain(Clone)") << "after " << previous << " at " << i;
      ++plainAfterOther;
    }
    previous = name;
    // Each spawn is paired with the removal of the oldest segment, so the list keeps its length
    // over 300 rounds.
    ground->ClearSegment(ground->segments.front());
  }
  EXPECT_GT(plainAfterOther, 30);  // the other entries did come up

  // A limit of 1 leaves only the plain segment to draw. The 3 is a marker: it must still be there
  // after 50 spawns, so drawing from a pool of one doesn't touch the field.
  ground->segmentSpawnLimit = 1;
  ground->lastSpawnSegment = 3;
  for (int i = 0; i < 50; ++i) {
    ground->SpawnSegment();
    EXPECT_EQ(ground->segments.back()->name, "SegmentPlain(Clone)");
  }
  EXPECT_EQ(ground->lastSpawnSegment, 3);
}

TEST_F(GroundControllerTest, StartingTwiceStartsTheRoutinesOnce) {
  const size_t before = harness.engine->scheduler.RunningRoutines();
  ground->StartMoveLoop();
  ground->StartMoveLoop();
  // Two routines from the first call and none from the second; a repeat that wasn't ignored would
  // give four. The count is relative because other routines may already be running.
  EXPECT_EQ(harness.engine->scheduler.RunningRoutines(), before + 2);
}

TEST_F(GroundControllerTest, PausedNothingMovesNoScoreAndMovementResumesWhereItStopped) {
  Start();
  harness.Frames(20);
  game->PauseGame(true);
  const std::vector<float> xs = SegmentXs();
  const int score = game->score;
  harness.Frames(120);
  EXPECT_EQ(SegmentXs(), xs);
  EXPECT_EQ(game->score, score);
  game->PauseGame(false);
  harness.Frames(1);
  // Just one frame of travel after 120 paused ones: the time spent paused is not caught up.
  EXPECT_FLOAT_EQ(SegmentXs()[0], xs[0] - ground->travelSpeed / 60.0f);
}

TEST_F(GroundControllerTest, PointsComeWhenTheDeltasReachTheIntervalAndTheExcessIsDropped) {
  Start();
  game->score = 1;  // off the bolt's multiples of 8, which does not matter here
  // Clears the time that the frame in Start has already added; otherwise the first point could
  // come early.
  ground->lastScoreUpdate = 0;
  const int start = game->score;
  std::vector<int> gained;
  for (int i = 0; i < 5; ++i) {
    // Steps of 0.3 s against half a second per point: 0.3 gives nothing, 0.6 gives a point and the
    // timer returns to 0, then the same again, so points come at steps two and four.
    harness.Frames(1, 0.3);
    gained.push_back(game->score - start);
  }
  // Kept excess would give the third point at the fifth step (0.2 + 0.3).
  EXPECT_EQ(gained, (std::vector<int>{0, 1, 1, 2, 2}));
}

TEST_F(GroundControllerTest, AMissingBoltIsLoggedLikeAnyMissingReference) {
  Start();
  test::LogCapture log;
  ground->bgBoltParticle = nullptr;
  // A multiple of 8 makes the bolt due. With the timer at 0, one short frame can't bring a point
  // and move the score on to 9 first.
  game->score = 8;
  ground->lastScoreUpdate = 0;
  harness.Frames(1);
  EXPECT_TRUE(log.Contains("exception: MissingReference: GroundController.bgBoltParticle is not set")) << log.lines.size();
}

TEST_F(GroundControllerTest, ACopyExactlyAtTheCleanUpPointIsReplacedAndABackgroundPieceIsNot) {
  Start();
  game->PauseGame(true);  // nothing moves; the routines still step
  game->paused = false;
  // With no speed the two objects stay exactly on the clean-up point, so the test covers the equal
  // case and not one slightly past it.
  ground->travelSpeed = 0;
  ground->segments.front()->GetTransform().SetLocalPosition({ground->cleanUpPoint, 0, 0});
  // A Ref turns false once its object is destroyed, which is how the replacement is seen below.
  // The count staying at 4 shows that a new segment took its place.
  const platform::Ref<SceneObject> first = ground->segments.front();
  auto& piece = ground->bgSegments.front().segment;
  const glm::vec3 at = piece->GetTransform().LocalPosition();
  piece->GetTransform().SetLocalPosition({ground->cleanUpPoint, at.y, at.z});
  const platform::Ref<SceneObject> firstPiece = piece;
  harness.Frames(12);
  EXPECT_FALSE(first);
  EXPECT_EQ(ground->segments.size(), 4u);
  EXPECT_TRUE(firstPiece);
  EXPECT_EQ(ground->bgSegments.front().segment.Get(), firstPiece.Get());
}

TEST_F(GroundControllerTest, ALayerTwoPieceMovesHalfAsFarAsTheGround) {
  Start();
  // Set by hand so that the result doesn't depend on the layers the pieces were given. Index 2
  // lies well inside the field, so neither object is replaced during the ten frames.
  for (auto& piece : ground->bgSegments) piece.layer = 2;
  const platform::Ref<SceneObject> segment = ground->segments[2];
  const platform::Ref<SceneObject> piece = ground->bgSegments[2].segment;
  const float segmentBefore = X(segment), pieceBefore = X(piece);
  harness.Frames(10);
  const float segmentMoved = segmentBefore - X(segment);
  const float pieceMoved = pieceBefore - X(piece);
  EXPECT_NEAR(pieceMoved, segmentMoved / 2, 1e-4);
}

TEST_F(GroundControllerTest, RestartAfterDeathLaysTheSameFieldAgain) {
  Start();
  // Long enough for the field to scroll and the score timer to run, so the restart has something
  // to reset.
  harness.Frames(200);
  game->PlayerDie();
  PlayAgain();
  EXPECT_EQ(SegmentXs(), (std::vector<float>{-20, -10, 0, 10}));
  EXPECT_EQ(ground->lastSpawnSegment, 0);
  EXPECT_EQ(ground->lastScoreUpdate, 0);
  EXPECT_EQ(ground->bgSegments.size(), 4u);
}

TEST_F(GroundControllerTest, TenMinutesOfScrollingKeepTheCountsAndTheScoresPace) {
  Start();
  // Nobody jumps: the player hangs still and hears of no contact, so the run never ends.
  game->player->RequireComponent<platform::RigidBody>().Sleep();
  game->player->RequireComponent<CollisionMessageHandler>().SetEnabled(false);
  ground->lastScoreUpdate = 0;
  size_t spawned = 0;
  platform::Ref<SceneObject> newest = ground->segments.back();
  const int startScore = game->score;
  int framesToFirstPoint = 0;
  constexpr int kFrames = 60 * 600;
  for (int frame = 1; frame <= kFrames; ++frame) {
    harness.engine->RunFrame(1.0 / 60.0);
    if (!framesToFirstPoint && game->score > startScore) framesToFirstPoint = frame;
    // Checked every frame: a spawn and its clean-up must fall in the same frame. ASSERT stops at
    // the first bad frame instead of reporting thousands.
    ASSERT_EQ(ground->segments.size(), 4u) << "frame " << frame;
    ASSERT_EQ(ground->bgSegments.size(), 4u) << "frame " << frame;
    if (ground->segments.back() != newest) {
      const auto& segments = ground->segments;
      // Compared exactly, since a small error at each joint would open gaps or overlaps in the
      // floor over a long run.
      ASSERT_EQ(X(segments[segments.size() - 1]), X(segments[segments.size() - 2]) + 10) << "frame " << frame;
      newest = segments.back();
      ++spawned;
    }
  }
  // A point each half second, so the 30th frame of 1/60 s brings it (the 31st if rounding falls short);
  // after ten minutes every point has taken as many frames as the first.
  EXPECT_GE(framesToFirstPoint, 30);
  EXPECT_LE(framesToFirstPoint, 31);
  // Whole division: 36000 frames give 1200 points at 30 frames each, or 1161 at 31.
  EXPECT_EQ(game->score - startScore, kFrames / framesToFirstPoint);
  // At 10 units a segment this asks for more than 3000 units in 600 s, so the ground must really
  // have been moving.
  EXPECT_GT(spawned, 300u);
}

TEST_F(GroundControllerTest, OnlyTheFirstPlaceholderGoesEvenWithoutAPowerup) {
  SceneObject& segment = harness.World().CreateObject("Segment");
  SceneObject& first = harness.World().CreateObject("Slot", &segment);
  SceneObject& second = harness.World().CreateObject("Slot", &segment);
  first.tag = second.tag = "Powerup";
  ground->powerupChance = -1;  // no roll passes
  ground->SpawnPowerup(&segment);
  // The placeholder is switched off at once but leaves its parent only later, so the child count
  // is read after a frame.
  EXPECT_FALSE(first.ActiveSelf());
  harness.Frames(1);
  EXPECT_EQ(segment.ChildCount(), 1u);
  EXPECT_TRUE(second.ActiveSelf());
}

TEST_F(GroundControllerTest, APowerupFloatsThreeAndItsHeightAboveTheHighestGround) {
  SceneObject* gem = platform::Find("PowerupTemplates/Gem");
  ASSERT_NE(gem, nullptr);
  SceneObject& bare = harness.World().CreateObject("Bare");
  SceneObject& copy = platform::CopyInto(*gem, bare);
  ground->SetPowerupPosition(&copy, &bare);
  // Extents are half sizes, so twice the y extent is the full height.
  const float height = 2 * ground->GetColliderPoints(copy).extents.y;
  // With no ground under the parent, the result is as if the highest ground lay at -100: -100 + 3
  // + height.
  EXPECT_NEAR(copy.GetTransform().LocalPosition().y, -97 + height, 1e-4);

  SceneObject& segment = platform::Copy(*platform::Templates::Current().Get("SegmentStep"), {0, 0, 0}, {1, 0, 0, 0});
  SceneObject& onStep = platform::CopyInto(*gem, segment);
  ground->SetPowerupPosition(&onStep, &segment);
  // The block is the highest ground: its top is 2 in its own frame.
  EXPECT_NEAR(onStep.GetTransform().LocalPosition().y, 2 + 3 + height, 1e-4);
}

TEST_F(GroundControllerTest, AFlyerFlyingRightIsMirroredAndArrivesPastTheRightEdge) {
  ASSERT_FALSE(ground->bgFlyingEnemies.empty());
  BackgroundFlyingEnemy& flyer = ground->bgFlyingEnemies.front();
  for (int i = 0; i < 100 && flyer.side != 1; ++i) {
    // Marking the goal as reached makes the controller send the flyer out again on the next frame
    // with a newly chosen side. This repeats until it flies right, with a cap so the loop ends.
    flyer.reachedGoal = true;
    harness.Frames(1);
  }
  ASSERT_EQ(flyer.side, 1);
  EXPECT_LT(flyer.pointer->GetTransform().LocalScale().x, 0);
  EXPECT_EQ(flyer.toPoint.x, ground->bottomRight.x + 1);
  // Exact, because the loop stops on the very frame that placed the flyer at its start, before it
  // has moved.
  EXPECT_EQ(flyer.pointer->GetTransform().Position(), flyer.fromPoint);
  EXPECT_EQ(flyer.fromPoint.z, 70);
  // Head first: the art faces left, so the mirrored flyer faces the right it flies to.
  platform::Bounds head, tail;
  ASSERT_TRUE(flyer.pointer->FindChild("Head")->GetComponent<platform::ShapeRenderer>()->WorldBounds(head));
  ASSERT_TRUE(flyer.pointer->FindChild("Tail")->GetComponent<platform::ShapeRenderer>()->WorldBounds(tail));
  EXPECT_GT(head.center.x, tail.center.x);
  int frames = 0;
  // Capped at 3600 frames, a minute of play, so a flyer that never arrives fails the test instead
  // of hanging it.
  while (!flyer.reachedGoal && frames < 60 * 60) {
    harness.Frames(1);
    ++frames;
  }
  EXPECT_TRUE(flyer.reachedGoal);
  // Strictly beyond the target: the goal counts as reached once the flyer has passed it.
  EXPECT_GT(flyer.pointer->GetTransform().Position().x, ground->bottomRight.x + 1);
}

// A segment size of 0 or less would never fill the screen at start-up: such a scene is refused.
TEST(GroundSceneTest, ASegmentSizeOfZeroOrLessRefusesTheScene) {
  // No fixture does the set-up here, so the component types are bound before the scene that names
  // them is loaded.
  BindGameTypes();
  for (const char* size : {"0", "-2.5"}) {
    test::TestEngine harness;
    test::LogCapture log;
    harness.assets.Write("scenes/Ground.json", std::string(R"({"objects": [{"name": "Ground", "components": [
      {"type": "GroundController", "segmentSize": )") + size + "}]}]}");
    EXPECT_FALSE(harness.engine->LoadSceneNow("Ground")) << size;
    EXPECT_TRUE(log.Contains("error: scenes/Ground.json: /Ground: GroundController.segmentSize: must be above 0"))
        << size;
  }
}

}  // namespace

namespace {

// Every piece at depth 2 and at a height drawn uniformly from the field's bottom to its top.
TEST_F(GroundControllerTest, BackgroundPiecesLieAtAUniformHeightFromTheFieldsBottomToItsTop) {
  // Drops the pieces laid at start-up, so the 400 measured are all from the calls below.
  ground->bgSegments.clear();
  for (int i = 0; i < 400; ++i) ground->SpawnBackgroundObject2(0, 0);
  ASSERT_EQ(ground->bgSegments.size(), 400u);
  const float bottom = ground->bottomLeft.y, top = ground->topLeft.y;
  // Each extreme starts at the opposite end of the field, so the pieces themselves must push it
  // out.
  float lowest = top, highest = bottom, sum = 0;
  for (const auto& piece : ground->bgSegments) {
    const glm::vec3 at = piece.segment->GetTransform().Position();
    EXPECT_GE(at.y, bottom);
    EXPECT_LE(at.y, top);
    EXPECT_EQ(at.z, 2);
    lowest = std::min(lowest, at.y);
    highest = std::max(highest, at.y);
    sum += at.y;
  }
  const float span = top - bottom;
  // With 400 uniform draws, the chance that none lands in the lowest twentieth is 0.95 to the
  // power of 400, about one in a billion.
  EXPECT_LT(lowest, bottom + span * 0.05f);
  EXPECT_GT(highest, top - span * 0.05f);
  // The mean of 400 uniform draws has a standard error of span / sqrt(12 * 400), about 0.014 of
  // the span, so the tolerance is roughly three and a half of those.
  EXPECT_NEAR(sum / static_cast<float>(ground->bgSegments.size()), bottom + span / 2, span * 0.05f);
}

// Grey, (0.5, 0.5, 0.5, 1), on all five pieces of every flyer.
TEST_F(GroundControllerTest, DecorativeFlyersAreTintedGrey) {
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(ground->bgFlyingEnemies.empty()) << "the scene has decorative flyers";
  for (const auto& flyer : ground->bgFlyingEnemies) {
    for (size_t i = 0; i < 5; ++i) {
      const platform::Color color = flyer.pointer->Child(i).RequireComponent<platform::ShapeRenderer>().material.color;
      EXPECT_EQ(color, (platform::Color{0.5f, 0.5f, 0.5f, 1})) << flyer.pointer->name << " piece " << i;
    }
  }
}

}  // namespace
