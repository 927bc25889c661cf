#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "core/CanvasButton.h"
#include "core/GlobalVariables.h"
#include "enemies/BossController.h"
#include "enemies/EnemySpawner.h"
#include "platform/gui/Text.h"
#include "platform/object/Scenes.h"
#include "platform/render/Animator.h"
#include "player/Joystick.h"
#include "player/PlayerBodyDecorator.h"
#include "support/GameplayScene.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The real gameplay scene with a run under way on plain ground, the bosses beaten but the end distance
// not yet passed.
class EndgameTest : public test::GameplayScene {
 protected:
  void SetUp() override {
    GameplayScene::SetUp();
    bosses = platform::Find("EnemySpawner")->GetComponent<BossController>();
    // Both trigger scores go far up before the run starts, so that the score does not set off a
    // boss while the ending is under test.
    for (Boss& boss : bosses->bosses) boss.scoreTrigger_Stalk = boss.scoreTrigger_Attack = 1000000;
    bosses->bosses.back().bossIsDefeated = true;
    StartRun();
  }

  // Runs frames until the ending starts; its start time.
  double StartEnding() {
    game->score = GlobalVariables::Instance->endgameDistance + 1;
    harness.Frames(1);
    EXPECT_TRUE(game->isEndgame);
    return harness.engine->clock.GameTime();
  }
  static std::string Taunt() { return platform::Find("Canvas/Taunt")->GetComponent<platform::Text>()->text; }
  static bool JumpButtonOn() {
    return platform::Find("Canvas/UIRoot/btnJump")->GetComponent<CanvasButton>()->IsLive();
  }
  static const std::string& EndingState() {
    return platform::Find("Player/[0]")->GetComponent<platform::Animator>()->state;
  }
  bool CompletionOnDisk() const {
    std::ifstream file(harness.assets.Root() / "settings.json");
    // With exceptions off, a file that is absent or only half written parses to a discarded value,
    // which is not an object, so the answer is false.
    const nlohmann::json stored = nlohmann::json::parse(file, nullptr, false);
    return stored.is_object() && stored.value("GameCompleted", 0) == 1;
  }

  BossController* bosses = nullptr;
};

TEST_F(EndgameTest, TheWinNeedsTheLastBossDefeatedAndAScoreAboveTheEndDistanceInOneFrame) {
  const int distance = GlobalVariables::Instance->endgameDistance;
  // Each half of the condition is held back in turn: first the boss, with a score well past the
  // distance, then the score, with the boss beaten.
  bosses->bosses.back().bossIsDefeated = false;
  game->score = distance + 500;
  harness.Frames(3);
  EXPECT_FALSE(game->isEndgame);
  bosses->bosses.back().bossIsDefeated = true;
  game->score = distance;  // equal is not past
  harness.Frames(1);
  EXPECT_FALSE(game->isEndgame);
  game->score = distance + 1;
  harness.Frames(1);
  EXPECT_TRUE(game->isEndgame);
}

TEST_F(EndgameTest, AtItsStartTheEndingWipesOutEveryFlyerOnScreenOrNot) {
  // These references turn false once their objects are destroyed, which the last two checks rely
  // on.
  const platform::Ref<platform::SceneObject> near = &AddFlyer("Demon", {3, 4, 0}, 5);
  const platform::Ref<platform::SceneObject> offScreen = &AddFlyer("Wisp", {30, 4, 0}, 5);
  test::TraceCapture trace;
  StartEnding();
  EXPECT_TRUE(spawner->activeEnemies.empty());
  EXPECT_FALSE(spawner->moveEnemy);
  EXPECT_EQ(trace.Count("GMS.LogAnalyticEvent 7 "), 1);  // GAME_END
  // The spawner's list is already empty in the starting frame; the objects themselves get one more
  // frame to go.
  harness.Frames(1);
  EXPECT_FALSE(near);
  EXPECT_FALSE(offScreen);
}

TEST_F(EndgameTest, TheEndingKeepsItsTimelineToWithinAFrameAndStoresTheCompletionBeforeTheMainMenu) {
  // All three shield visuals are switched on so that the loop below can tell which ones the ending
  // takes away.
  for (int n = 0; n < 3; ++n) platform::Find("Player/Shields/[" + std::to_string(n) + "]")->SetActive(true);
  ASSERT_TRUE(spawner->activeEnemies.empty());
  const int flashes = platform::Find("Canvas/Flash")->GetComponent<platform::Animator>()->PlayCount();
  const double start = StartEnding();
  // At once, with no enemy about: the flash, the invulnerability, the world narrowed to plain ground.
  EXPECT_EQ(platform::Find("Canvas/Flash")->GetComponent<platform::Animator>()->PlayCount(), flashes + 1);
  EXPECT_TRUE(game->isGod);
  EXPECT_EQ(game->ground->segmentSpawnLimit, 1);

  struct Mark {
    const char* what;
    double at;  // seconds after the start
    double seen = -1;
  };
  // Entries pair with the cases of `passed` by index, so adding or moving one needs the same
  // change there and in the loop's count of 9.
  Mark marks[] = {{"controls gone", 8}, {"world stops", 9}, {"ending animation", 9.1}, {"first text", 9.1},
                  {"second text", 12.1}, {"third text", 15.1}, {"fourth text", 18.1}, {"stored mark", 18.1},
                  {"main menu", 21.1}};
  const auto passed = [&](int i) -> bool {
    switch (i) {
      case 0: return !JumpButtonOn() && !game->player->GetComponent<PlayerBodyDecorator>()->joystick->IsLive();
      case 1: return !game->ground->moving;
      case 2: return EndingState() == "PlayerEndgameAnimaton";
      case 3: return Taunt() == "The nightmare run has ended,";
      case 4: return Taunt() == "And this crumbling world is now beyond.";
      case 5: return Taunt() == "Everything feels safe,";
      case 6: return Taunt() == "for now...";
      case 7: return CompletionOnDisk();
      default: return platform::Scenes::ActiveName() == "MainMenu";
    }
  };
  bool storedBeforeMenu = false;
  // The 25 s limit lies beyond the last mark at 21.1, so the loop ends even if the menu never
  // comes; a mark not seen keeps -1 and fails its comparison.
  while (platform::Scenes::ActiveName() == "Gameplay" && harness.engine->clock.GameTime() - start < 25) {
    // Looked up before the frame runs, while the gameplay scene is still active: a store first
    // found together with the menu does not count.
    if (!storedBeforeMenu) storedBeforeMenu = CompletionOnDisk();
    harness.Frames(1);
    const double now = harness.engine->clock.GameTime() - start;
    // Keeps only the first time a condition holds, as a text is there just until the next one
    // replaces it.
    for (int i = 0; i < 9; ++i)
      if (marks[i].seen < 0 && passed(i)) marks[i].seen = now;
    if (marks[0].seen >= 0 && marks[1].seen < 0) {
      // Between taking the controls and the landing: shield visuals 1 and 2 go, 3 stays.
      EXPECT_FALSE(platform::Find("Player/Shields/[0]")->ActiveSelf());
      EXPECT_FALSE(platform::Find("Player/Shields/[1]")->ActiveSelf());
      EXPECT_TRUE(platform::Find("Player/Shields/[2]")->ActiveSelf());
    }
  }
  // Conditions are sampled once a frame, hence the tolerance of one frame, with a little added for
  // rounding.
  for (const Mark& mark : marks) EXPECT_NEAR(mark.seen, mark.at, kFrame + 1e-6) << mark.what;
  EXPECT_TRUE(storedBeforeMenu);
}

TEST_F(EndgameTest, TheEndingWaitsForTheLandingInTenthsOfASecond) {
  const double start = StartEnding();
  const auto since = [&] { return harness.engine->clock.GameTime() - start; };
  while (since() < 8.7) harness.Frames(1);
  game->PlayerJump();  // Space still jumps: in the air when the world stops
  while (since() < 9.1) harness.Frames(1);
  EXPECT_FALSE(game->ground->moving);
  EXPECT_EQ(game->playerState, PlayerState::Areal);
  EXPECT_EQ(EndingState(), "Idle");
  while (game->playerState != PlayerState::Running && since() < 12) harness.Frames(1);
  const double landed = since();
  EXPECT_EQ(EndingState(), "Idle");
  while (EndingState() != "PlayerEndgameAnimaton" && since() < 12) harness.Frames(1);
  // A landing this late lies past 9.1, when the animation would start on the ground, so the wait
  // was really put to use.
  EXPECT_GT(landed, 9.3);
  // A check every tenth notices the landing, and the routine waits one more tenth before the animation.
  EXPECT_LE(since() - landed, 0.2 + kFrame + 1e-6);
  // The first text comes along with the animation, however late the landing made it.
  EXPECT_EQ(Taunt(), "The nightmare run has ended,");
}

// The ending is part of its run: a death in it (which play cannot bring about, the player being out of
// reach by then) leaves the ending waiting for a landing, and a restart begins a fresh run without it.
TEST_F(EndgameTest, TheInvulnerabilityEndsAndARestartAfterADeathInTheEndingBeginsAFreshRun) {
  StartEnding();
  harness.Frames(30);
  EXPECT_FALSE(game->isGod);
  game->ProcessCollision("Player#KillZone");
  EXPECT_EQ(game->playerState, PlayerState::Dead);
  test::TraceCapture trace;
  game->PerformEngameCutscene();  // it cannot start twice
  EXPECT_EQ(trace.Count("GMS.LogAnalyticEvent"), 0);
  harness.Frames(60);
  EXPECT_NE(EndingState(), "PlayerEndgameAnimaton");  // Dead is not Running: the landing wait holds
  PlayAgain();
  EXPECT_FALSE(game->isEndgame);
  EXPECT_EQ(game->playerState, PlayerState::Still);
  EXPECT_TRUE(platform::Find("Canvas/StartGameMenu")->ActiveSelf());
  game->PlayerStart();
  harness.Frames(60 * 12);
  EXPECT_EQ(platform::Scenes::ActiveName(), "Gameplay");
  EXPECT_FALSE(CompletionOnDisk());
}

}  // namespace
