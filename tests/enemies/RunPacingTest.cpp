// The run's pacing: without ASSIST the spawner's own values hold for the whole run; under it the scene's
// rising curve paces every run and a boss's attack calms it; and the scene's values pace a run as the
// game means it to be paced.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "enemies/BossController.h"
#include "enemies/RunPacing.h"
#include "support/GameplayScene.h"

namespace {

class RunPacingTest : public test::GameplayScene {
 protected:
  void FindTheScene() override {
    GameplayScene::FindTheScene();
    pacing = &spawner->GetObject().RequireComponent<RunPacing>();
    bosses = &spawner->GetObject().RequireComponent<BossController>();
  }

  RunPacing* pacing = nullptr;
  BossController* bosses = nullptr;
};

TEST_F(RunPacingTest, TheStepInForceIsTheLastOneReachedAndTheFirstBeforeAny) {
  pacing->steps = {{10, 3, 2}, {50, 2, 4}, {90, 1, 6}};
  const struct {
    int score;
    int stepScore;
  } cases[] = {{0, 10}, {10, 10}, {49, 10}, {50, 50}, {89, 50}, {90, 90}, {5000, 90}};
  for (const auto& c : cases) EXPECT_EQ(pacing->StepAt(c.score)->score, c.stepScore) << c.score;
  pacing->steps.clear();
  EXPECT_EQ(pacing->StepAt(10), nullptr);
}

// The game as it plays without ASSIST: the spawner's own interval and cap hold for the whole run, the
// first run's from the scene and every later one's 10 from the restart, whatever the score or the time.
TEST_F(RunPacingTest, WithoutAssistTheIntervalAndTheCapStayTheSpawnersForTheWholeRun) {
  ASSERT_FALSE(game->assist);
  const float interval = spawner->spawnInterval;
  const int cap = spawner->maximumEnemies;
  StartRun(60);  // 1 s in
  game->isGod = true;
  game->isGodTimeMax = 1e9f;
  EXPECT_FLOAT_EQ(spawner->spawnInterval, interval);
  EXPECT_EQ(spawner->maximumEnemies, cap);
  game->score = 300;  // past the first boss's thresholds and deep into the curve's steps
  harness.Frames(60 * 39);  // 40 s in
  EXPECT_FLOAT_EQ(spawner->spawnInterval, interval);
  EXPECT_EQ(spawner->maximumEnemies, cap);

  PlayAgain();
  EXPECT_EQ(spawner->maximumEnemies, 10);
  StartRun(60);
  game->isGod = true;
  game->score = 300;
  harness.Frames(60 * 39);
  EXPECT_EQ(spawner->maximumEnemies, 10);
  EXPECT_FLOAT_EQ(spawner->spawnInterval, interval);
}

// Under ASSIST the spawner asks the curve at each spawn: its cap and health range on the first run and
// after a restart alike, and the calm while a boss attacks.
TEST_F(RunPacingTest, UnderAssistTheCurvePacesEveryRunAndABossAttackCalmsIt) {
  for (const bool restarted : {false, true}) {
    SCOPED_TRACE(restarted ? "after a restart" : "the first run");
    if (restarted) PlayAgain();
    pacing->steps = {{0, 0.05f, 3, 2}, {100, 0.05f, 6, 5}};
    pacing->fightSpawnInterval = 0.05f;
    pacing->fightMaximumEnemies = 1;
    game->assist = true;
    StartRun(1);
    game->isGod = true;
    game->isGodTimeMax = 1e9f;
    game->score = 20;
    harness.Frames(60);
    EXPECT_EQ(spawner->activeEnemies.size(), 3u);
    for (const auto& entry : spawner->activeEnemies) EXPECT_LE(entry.health, 2);
    game->score = 150;
    harness.Frames(60);
    EXPECT_EQ(spawner->activeEnemies.size(), 6u);
  }
  EXPECT_EQ(spawner->maximumEnemies, 10);  // the restart's own value, which the curve stands in for
  // The dragon comes and, a frame later, attacks: the curve's step is calmed.
  Boss& dragon = bosses->bosses[0];
  game->score = std::max(dragon.scoreTrigger_Attack, 150);
  harness.Frames(3);
  ASSERT_TRUE(bosses->BossAttacking());
  ASSERT_TRUE(pacing->Now());
  EXPECT_EQ(pacing->Now()->maximumEnemies, 1);
  bosses->BossDefeated(dragon);
  EXPECT_EQ(pacing->Now()->maximumEnemies, 6);
}

// The scene's end distance decides when a run with every boss down is won: not at it, just past it.
TEST_F(RunPacingTest, ARunWithEveryBossDefeatedIsWonJustPastTheScenesEndDistance) {
  StartRun();
  game->isGod = true;
  game->isGodTimeMax = 1e9f;
  for (Boss& boss : bosses->bosses) boss.bossIsDefeated = true;
  game->score = pacing->endDistance;
  ground->scoreUpdateInterval = 1e6f;  // the score stays where it is put
  harness.Frames(2);
  EXPECT_FALSE(game->isEndgame);
  game->score = pacing->endDistance + 1;
  harness.Frames(2);
  EXPECT_TRUE(game->isEndgame);
}

// The scene's values, in seconds of a run (a point per `scoreUpdateInterval` of scrolling): the first
// boss within about a minute and a half, the second within four minutes, never a minute without
// something new, and a win in four to six minutes.
TEST_F(RunPacingTest, TheScenesCurveBringsSomethingNewEveryMinuteAndAWinInFourToSixMinutes) {
  const float secondsPerPoint = ground->scoreUpdateInterval;
  ASSERT_EQ(bosses->bosses.size(), 2u);
  std::vector<float> news;
  for (const SpawnStep& step : pacing->steps) news.push_back(step.score * secondsPerPoint);
  for (const Boss& boss : bosses->bosses) {
    news.push_back(boss.scoreTrigger_Stalk * secondsPerPoint);
    news.push_back(boss.scoreTrigger_Attack * secondsPerPoint);
  }
  const float win = pacing->endDistance * secondsPerPoint;
  news.push_back(win);
  std::sort(news.begin(), news.end());
  EXPECT_EQ(news.front(), 0);
  for (size_t i = 1; i < news.size(); ++i) EXPECT_LE(news[i] - news[i - 1], 60) << "after " << news[i - 1] << " s";
  EXPECT_LE(bosses->bosses[0].scoreTrigger_Stalk * secondsPerPoint, 95);
  EXPECT_LE(bosses->bosses[1].scoreTrigger_Stalk * secondsPerPoint, 240);
  EXPECT_GE(win, 240);
  EXPECT_LE(win, 360);
  // The flyers thicken as the run goes on: never a longer interval, a lower cap or weaker flyers later.
  for (size_t i = 1; i < pacing->steps.size(); ++i) {
    EXPECT_LE(pacing->steps[i].spawnInterval, pacing->steps[i - 1].spawnInterval) << i;
    EXPECT_GE(pacing->steps[i].maximumEnemies, pacing->steps[i - 1].maximumEnemies) << i;
    EXPECT_GE(pacing->steps[i].mostHealth, pacing->steps[i - 1].mostHealth) << i;
  }
}

}  // namespace
