/*
 * Sets the gameplay controller's fields by hand, calls one of its methods and checks what the call
 * leaves behind: the shield after a hit, the player's state after a collision report, the score at
 * the top of the int range. The fixture first loads the real scene and lets the player land. After
 * that the tests run no more frames, so the effects they check have to happen inside the calls
 * themselves.
 */
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "core/GameController.h"
#include "core/GlobalVariables.h"
#include "platform/base/BuildSettings.h"
#include "support/TestEngine.h"

namespace {

// The real gameplay scene, started and running.
class GameControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BindGameTypes();
    // The types are bound first, since the scene's components are looked up by type. A failed load
    // is fatal here, and the test body is then skipped.
    ASSERT_TRUE(harness.engine->LoadSceneNow("Gameplay"));
    harness.Frames(1);
    game = platform::Find("GameController")->GetComponent<GameController>();
    game->PlayerStart();
    harness.Frames(30);  // standing on the ground
  }
  // The scene numbers its visuals from 0 and the tests from 1, so visual 3 is "[2]".
  platform::SceneObject& ShieldVisual(int n) { return *platform::Find("Player/Shields/[" + std::to_string(n - 1) + "]"); }

  test::TestEngine harness{platform::BuildSettings::kDefaultAssetRoot};
  GameController* game = nullptr;
};

TEST_F(GameControllerTest, AShieldHitFollowsTheLevelTable) {
  struct Case {
    int levelBefore;
    bool visualsAfter[3];
    bool shieldOnAfter;
    int levelAfter;
  };
  const Case cases[] = {
      {4, {true, true, true}, true, 3},       // 3: visuals unchanged
      {3, {true, true, false}, true, 2},      // 2: visual 2 shown, 3 hidden
      {2, {true, false, true}, true, 1},      // 1: visual 1 shown, 2 hidden
      {1, {false, true, true}, false, 0},     // 0: visual 1 hidden, shield off
      {0, {true, true, true}, false, 0},      // below 0: shield off, level 0
      {5, {true, true, true}, false, 0},      // above 3: shield off, level 0
  };
  for (const auto& c : cases) {
    // Showing all three first means that a true in the table stands for "shown or left alone", and
    // a false for "hidden by this hit". A hit also leaves isGod on, so it is cleared again for the
    // next case.
    for (int n = 1; n <= 3; ++n) ShieldVisual(n).SetActive(true);
    game->isGod = false;
    game->isShieldOn = true;
    game->shieldLevel = c.levelBefore;
    game->ProcessCollision("Player#Enemy");
    for (int n = 1; n <= 3; ++n)
      EXPECT_EQ(ShieldVisual(n).ActiveSelf(), c.visualsAfter[n - 1]) << "from level " << c.levelBefore << ", visual " << n;
    EXPECT_EQ(game->isShieldOn, c.shieldOnAfter) << c.levelBefore;
    EXPECT_EQ(game->shieldLevel, c.levelAfter) << c.levelBefore;
    EXPECT_TRUE(game->isGod) << c.levelBefore;
    EXPECT_EQ(game->playerState, PlayerState::Running);
  }
}

TEST_F(GameControllerTest, ThePlayersCollisionReportsAreHandledBeforeTheCallReturnsAndDroppedWhilePaused) {
  // Put in the air by hand, so that a change to Running proves that a report was handled.
  game->playerState = PlayerState::Areal;
  game->OnGameObjectCollision(std::string("Enemy#Player"));  // not the player's report: ignored
  EXPECT_EQ(game->playerState, PlayerState::Areal);
  game->OnGameObjectCollision(std::string("Player#Ground"));
  EXPECT_EQ(game->playerState, PlayerState::Running);

  game->paused = true;
  game->OnGameObjectCollision(std::string("Player#KillZone"));
  EXPECT_EQ(game->playerState, PlayerState::Running);

  game->paused = false;
  game->OnGameObjectCollision(std::string("Player#Ground"));  // the dropped kill zone does not come back
  EXPECT_EQ(game->playerState, PlayerState::Running);
  game->OnGameObjectCollision(std::string("Player#KillZone"));
  EXPECT_EQ(game->playerState, PlayerState::Dead);
}

TEST_F(GameControllerTest, AScoreAtTheTopStaysThereAndIsTheBest) {
  constexpr int kTop = 2147483647;
  game->score = kTop - 1;
  game->AddScore(1);
  EXPECT_EQ(game->score, kTop);
  // The first addition lands exactly on the limit. This one would overflow a plain int sum, so the
  // score has to be capped before or while adding.
  game->AddScore(kTop);
  EXPECT_EQ(game->score, kTop);
  EXPECT_EQ(GlobalVariables::Instance->bestScore, kTop);
}

}  // namespace
