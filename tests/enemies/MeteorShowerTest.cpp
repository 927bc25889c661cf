/*
 * Plays gameplay runs frame by frame to check when a meteor is launched, how it is aimed, what
 * removes it and when its marker shows. Start begins a run and notes the scene clock, and RunUntil
 * then steps frames against that mark, so seconds of a run count only from the latest Start. Most
 * tests shorten the period or call the spawner directly to reach a launch sooner. The marker cases
 * share the same fixture through a table: each row moves a run on from the warning to one moment,
 * and one body checks the marker there.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <ostream>

#include "core/GlobalVariables.h"
#include "enemies/BossController.h"
#include "platform/audio/AudioSource.h"
#include "platform/gui/Text.h"
#include "platform/physics/RigidBody.h"
#include "platform/time/Clock.h"
#include "support/CaseName.h"
#include "support/GameplayScene.h"

namespace {

using platform::SceneObject;

class MeteorShowerTest : public test::GameplayScene {
 protected:
  void FindTheScene() override {
    GameplayScene::FindTheScene();
    // Plain ground and no flyers: nothing ends the run but the meteor itself.
    ground->segmentSpawnLimit = 1;
    // A million seconds puts the next flyer far past the end of these tests, which lets them take
    // activeEnemies.back() for the meteor and expect an empty list once it is gone.
    spawner->spawnInterval = 1e6f;
  }
  std::string Taunt() const { return platform::Find("Canvas/Taunt")->RequireComponent<platform::Text>().text; }
  float SinceStart() const { return platform::Clock::SinceSceneLoad() - started; }
  void Start() {
    game->PlayerStart();
    started = platform::Clock::SinceSceneLoad();
  }
  // Steps whole frames and stops at the first one at or past the given time; a time already passed
  // runs none. Tests therefore leave a margin around a boundary: at 60 frames a second, 19.98
  // stops at frame 1199 (19.983 s), just short of 20.
  void RunUntil(float seconds) {
    while (SinceStart() < seconds) harness.Frames(1);
  }
  // Meteors are launched from so high that none arrives during the test.
  void LaunchFromFarAbove() { spawner->meteorSpawnPoint->GetTransform().SetPosition({0, 500, 0}); }
  // Entries whose object is gone test false and are skipped before their name is read.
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
  // Kept as a copy, because spawner->meteor refers to another object after the next launch.
  const platform::Ref<SceneObject> first = spawner->meteor;
  ASSERT_TRUE(first);
  // Three more one-second periods pass here, so only the meteor still alive holds the next one
  // back.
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
  // The braces copy both edges before the loop begins, so overwriting bottomLeft and bottomRight
  // below doesn't change the second value.
  for (const float edge : {ground->bottomLeft.x, ground->bottomRight.x}) {
    // With both ends at one x, whatever the spawner picks from them or between them is that edge.
    ground->bottomLeft.x = ground->bottomRight.x = edge;
    spawner->SpawnMeteor();
    const glm::vec3 from = spawner->meteorSpawnPoint->GetTransform().Position();
    EXPECT_FLOAT_EQ(from.x, edge);
    const glm::vec3 aim = glm::normalize(glm::vec3(0, 1, 0) - from);
    const auto& body = spawner->meteor->RequireComponent<platform::RigidBody>();
    EXPECT_NEAR(glm::distance(glm::normalize(spawner->meteorSpawnPoint->GetTransform().Forward()), aim), 0, 1e-5);
    // The launch speed depends on mass: 5 divided by it, so a body of mass 2 would leave at 2.5
    // units a second.
    EXPECT_NEAR(glm::distance(body.velocity, aim * 5.0f / body.mass), 0, 1e-4);
    spawner->KillEnemy(spawner->meteor);
  }
}

TEST_F(MeteorShowerTest, ABulletDestroysItBeforeItIsOnScreenWithoutTheEnemyDeathSound) {
  LaunchFromFarAbove();
  spawner->SpawnMeteor();
  SceneObject& bullet = Thing("Projectile");
  // The touch is handed straight to the handler and no frame runs, so the meteor is still far
  // above the view when it is hit.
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
  // This reference tests false once its object is destroyed, which shows that the restart removed
  // the meteor and didn't merely clear the spawner's field.
  const platform::Ref<SceneObject> meteor = spawner->meteor;
  ASSERT_TRUE(meteor);
  PlayAgain();
  LaunchFromFarAbove();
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
  // One frame lets the pause take hold before the position is recorded for comparison.
  harness.Frames(1);
  const glm::vec3 held = spawner->meteor->GetTransform().Position();
  harness.Frames(60);
  EXPECT_TRUE(body.IsSleeping());
  EXPECT_EQ(spawner->meteor->GetTransform().Position(), held);
  game->PauseGame(false);
  harness.Frames(4);
  EXPECT_FALSE(body.IsSleeping());
  EXPECT_NE(spawner->meteor->GetTransform().Position(), held);

  // With the old meteor gone, the next becomes due during the pause: 120 frames are two seconds
  // against a period of one. It must wait for the pause to end, then come at once.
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

// The marker shows, from the warning on, where the meteor will come into view, and only while the run
// goes on: each case is a moment of the warning and whether the marker shows then.
class MeteorMarkerTest;
struct MarkerCase {
  const char* name;
  void (*reach)(MeteorMarkerTest&);
  bool shown;
};
// Failures name the case, not its bytes.
void PrintTo(const MarkerCase& tested, std::ostream* out) { *out << tested.name; }

class MeteorMarkerTest : public MeteorShowerTest, public ::testing::WithParamInterface<MarkerCase> {
 public:
  // These helpers are public because the table's lambdas are not members and reach the fixture
  // only through a reference; the inherited ones are protected.
  void Pause(bool paused) {
    game->PauseGame(paused);
    harness.Frames(1);
  }
  void StartEnding() {
    auto& bosses = spawner->GetObject().RequireComponent<BossController>();
    // Triggers of a million keep the jump in score below from bringing a boss into the run.
    for (Boss& boss : bosses.bosses) boss.scoreTrigger_Stalk = boss.scoreTrigger_Attack = 1000000;
    bosses.bosses.back().bossIsDefeated = true;
    // The ending needs a score past the distance, so one point more is used.
    game->score = GlobalVariables::Instance->endgameDistance + 1;
    harness.Frames(2);
    ASSERT_TRUE(game->isEndgame);
  }
  void Launch() { RunUntil(20.05f); }
  void Restart() { PlayAgain(); }
};

// Every row begins at 18.05 s, inside the warning, because the test goes there before calling
// reach; the first row thus has nothing to do.
const MarkerCase kMarkerCases[] = {
    {"InTheWarning", [](MeteorMarkerTest&) {}, true},
    {"OverThePauseMenu", [](MeteorMarkerTest& test) { test.Pause(true); }, false},
    {"BackFromThePause",
     [](MeteorMarkerTest& test) {
       test.Pause(true);
       test.Pause(false);
     },
     true},
    {"InTheEnding", [](MeteorMarkerTest& test) { test.StartEnding(); }, false},
    {"OnceTheMeteorIsLaunched", [](MeteorMarkerTest& test) { test.Launch(); }, false},
    {"AfterARestart", [](MeteorMarkerTest& test) { test.Restart(); }, false},
};

TEST_P(MeteorMarkerTest, ItShowsWhereTheMeteorComesIntoViewWhileTheRunGoesOn) {
  Start();
  RunUntil(18.05f);
  ASSERT_EQ(Taunt(), "METEOR INCOMING!");
  GetParam().reach(*this);
  const SceneObject& marker = *platform::Find("MeteorMarker");
  EXPECT_EQ(marker.ActiveSelf(), GetParam().shown);
  if (!GetParam().shown) return;
  // Whole in view just below the top edge, where the straight flight from the start crosses it.
  const glm::vec3 at = marker.GetTransform().Position();
  EXPECT_GT(at.x, ground->topLeft.x + 0.5f);
  EXPECT_LT(at.x, ground->topRight.x - 0.5f);
  EXPECT_GT(at.y, ground->topLeft.y - 1.5f);
  EXPECT_LT(at.y, ground->topLeft.y - 0.5f);
  const glm::vec3 start = spawner->meteorSpawnPoint->GetTransform().Position();
  ASSERT_GT(start.y, ground->topLeft.y) << "the meteor starts out of view";
  const glm::vec2 flight = glm::vec2(0, 1) - glm::vec2(start);
  const glm::vec2 toMarker = glm::vec2(at) - glm::vec2(start);
  // The cross product of two vectors from the same start is zero when they lie on one line.
  // Scaling by both lengths makes the tolerance one of angle: for a flight of (0, -10) and a
  // marker offset of (0.001, -3), the product is 0.01 and the limit about 0.03, so it passes.
  EXPECT_NEAR(flight.x * toMarker.y - flight.y * toMarker.x, 0, 1e-3f * glm::length(flight) * glm::length(toMarker));
}

INSTANTIATE_TEST_SUITE_P(Moments, MeteorMarkerTest, ::testing::ValuesIn(kMarkerCases), test::CaseName());

}  // namespace
