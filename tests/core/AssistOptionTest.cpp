// ASSIST as the player meets it: off until chosen, a toggle beside RUN that is remembered under its own
// key and shown by the marks, a run that keeps the choice it started with, and the game-over panel's
// offer after three deaths in a row before the first boss, once in a launch.

#include <gtest/gtest.h>

#include "core/AssistOption.h"
#include "core/GlobalVariables.h"
#include "enemies/BossController.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "support/GameplayScene.h"
#include "ui/LanguageManager.h"
#include "ui/MenuManager.h"

namespace {

class AssistOptionTest : public test::GameplayScene {
 protected:
  void FindTheScene() override {
    GameplayScene::FindTheScene();
    assist = &game->GetObject().RequireComponent<AssistOption>();
  }

  static platform::SceneObject& Object(const char* path) { return *platform::Find(path); }
  static std::string Label() { return Object("Canvas/StartGameMenu/Assist/AssistLabel").RequireComponent<platform::Text>().text; }
  static bool Marked() {
    return Object("Canvas/HUD/#gp_AssistMark").ActiveSelf() && Object("Canvas/GameOverMenu/#gp_AssistMark").ActiveSelf();
  }
  int Stored() const { return harness.engine->settings.GetInt(AssistOption::kStoredKey, -1); }

  // A run that dies at that score, up to the game-over panel; whether the panel offers ASSIST.
  bool DieAt(int score) {
    StartRun(2);
    game->score = score;
    game->PlayerDie();
    harness.Frames(60 * 3 + 5);
    EXPECT_TRUE(Object("Canvas/GameOverMenu").ActiveSelf());
    return Object("Canvas/GameOverMenu/AssistOffer").ActiveSelf();
  }
  void Again() {
    menus().CloseMenu(std::string("GameOverMenu"));
    PlayAgain();
  }
  MenuManager& menus() const { return *game->menuManager; }

  AssistOption* assist = nullptr;
};

TEST_F(AssistOptionTest, OffUntilChosenTheToggleIsRememberedUnderItsOwnKeyAndMarked) {
  EXPECT_FALSE(game->assist);
  EXPECT_FALSE(Marked());
  EXPECT_EQ(Label(), "ASSIST OFF");
  EXPECT_EQ(Stored(), -1);  // nothing stored until the player chooses

  Object("Canvas/StartGameMenu/Assist").RequireComponent<platform::Button>().Click();
  EXPECT_TRUE(game->assist);
  EXPECT_TRUE(Marked());
  EXPECT_EQ(Label(), "ASSIST ON");
  EXPECT_EQ(Stored(), 1);
  // Saving the progress leaves the key alone, and the key names no other setting.
  GlobalVariables::Instance->Save();
  EXPECT_EQ(Stored(), 1);

  Object("Canvas/StartGameMenu/Assist").RequireComponent<platform::Button>().Click();
  EXPECT_FALSE(game->assist);
  EXPECT_FALSE(Marked());
  EXPECT_EQ(Stored(), 0);
}

TEST_F(AssistOptionTest, TheToggleReadsInTheStoredLanguage) {
  platform::Find("Canvas")->RequireComponent<LanguageManager>().SetLanguage("de-DE");
  assist->Toggle();
  EXPECT_EQ(Label(), "ASSIST AN");
  assist->Toggle();
  EXPECT_EQ(Label(), "ASSIST AUS");
}

// What a script's `setting set Assist 1` or --assist leaves in the store before the scene loads: only
// exactly 1 is on.
TEST(AssistStoredTest, OnlyAStoredOneTurnsItOnWhenTheSceneStarts) {
  for (const int stored : {1, 0, 2, -1}) {
    test::TestEngine harness{platform::BuildSettings::kDefaultAssetRoot};
    BindGameTypes();
    harness.engine->settings.SetInt(AssistOption::kStoredKey, stored);
    ASSERT_TRUE(harness.engine->LoadSceneNow("Gameplay"));
    harness.Frames(1);
    EXPECT_EQ(platform::Find("GameController")->RequireComponent<GameController>().assist, stored == 1) << stored;
  }
}

TEST_F(AssistOptionTest, ThreeDeathsInARowBeforeTheFirstBossOfferItOnceInALaunch) {
  const int firstBoss = spawner->GetObject().RequireComponent<BossController>().bosses.front().scoreTrigger_Stalk;
  EXPECT_FALSE(DieAt(5));
  Again();
  EXPECT_FALSE(DieAt(5));
  Again();
  // A run that met the first boss breaks the row.
  spawner->GetObject().RequireComponent<BossController>().bosses.front().bossIsActive = true;
  EXPECT_FALSE(DieAt(firstBoss + 1));
  Again();
  EXPECT_FALSE(DieAt(5));
  Again();
  EXPECT_FALSE(DieAt(5));
  Again();
  EXPECT_TRUE(DieAt(5));
  EXPECT_FALSE(game->assist);  // the run that just ended was played without it
  EXPECT_FALSE(Marked());

  // Taken: the next run begins with ASSIST on, marked.
  Object("Canvas/GameOverMenu/AssistOffer").RequireComponent<platform::Button>().Click();
  EXPECT_EQ(Stored(), 1);  // stored before the fresh scene loads, which reads it
  harness.Frames(2);
  FindTheScene();
  EXPECT_FALSE(Object("Canvas/GameOverMenu").ActiveSelf());
  EXPECT_TRUE(Object("Canvas/StartGameMenu").ActiveSelf());
  EXPECT_TRUE(game->assist);
  EXPECT_TRUE(Marked());
  EXPECT_EQ(Stored(), 1);

  // Never offered again in this launch, with it turned off again or not.
  assist->Toggle();
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(DieAt(5)) << i;
    Again();
  }
}

}  // namespace
