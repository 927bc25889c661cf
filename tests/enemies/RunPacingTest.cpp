// The rising curve: the table of the scene decides the flyers' interval and cap on every run, a boss's
// attack calms them, and the scene's values pace a run as the game means it to be paced.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/GlobalVariables.h"
#include "enemies/BossController.h"
#include "enemies/RunPacing.h"
#include "support/GameplayScene.h"

namespace {

class RunPacingTest : public test::GameplayScene {
 protected:
  void SetUp() override {
    GameplayScene::SetUp();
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

TEST_F(RunPacingTest, TheTableDecidesTheCapOnTheFirstRunAndAfterARestartAndABossAttackCalmsIt) {
  pacing->steps = {{0, 3, 3, 2}, {100, 2, 6, 5}};
  pacing->fightSpawnInterval = 5;
  pacing->fightMaximumEnemies = 1;
  for (const bool restarted : {false, true}) {
    SCOPED_TRACE(restarted ? "after a restart" : "the first run");
    if (restarted) game->RestartGame();
    StartRun(1);
    game->score = 20;
    harness.Frames(1);
    EXPECT_EQ(spawner->maximumEnemies, 3);
    EXPECT_FLOAT_EQ(spawner->spawnInterval, 3);
    EXPECT_EQ(spawner->mostHealth, 2);
    game->score = 150;
    harness.Frames(1);
    EXPECT_EQ(spawner->maximumEnemies, 6);
    EXPECT_FLOAT_EQ(spawner->spawnInterval, 2);
    EXPECT_EQ(spawner->mostHealth, 5);
  }
  // The dragon comes and, a frame later, attacks: the flyers calm down; after its defeat they are back.
  Boss& dragon = bosses->bosses[0];
  game->score = std::max(dragon.scoreTrigger_Attack, 150);
  harness.Frames(3);
  ASSERT_TRUE(bosses->BossAttacking());
  EXPECT_EQ(spawner->maximumEnemies, 1);
  EXPECT_FLOAT_EQ(spawner->spawnInterval, 5);
  bosses->BossDefeated(dragon);
  harness.Frames(1);
  EXPECT_EQ(spawner->maximumEnemies, 6);
}

TEST_F(RunPacingTest, TheRunsEndDistanceIsTheScenes) {
  EXPECT_EQ(GlobalVariables::Instance->endgameDistance, pacing->endDistance);
  EXPECT_EQ(game->endgameScoreMin, pacing->endDistance);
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
