#include <climits>
#include <functional>

#include "core/GlobalVariables.h"
#include "platform/object/Copy.h"
#include "support/GameplayScene.h"
#include "ui/MenuManager.h"

namespace {

// A stored count at the top of the int range must stay there when play adds to it: a wrapped,
// negative count is replaced by 0 at the next launch.
class StoredCountGrowthTest : public test::GameplayScene {};

TEST_F(StoredCountGrowthTest, EveryWayAStoredCountGrowsStopsAtTheLargestInt) {
  const struct {
    const char* way;
    int GlobalVariables::*count;
    const char* key;
    std::function<void(GameController&)> grow;
  } cases[] = {
      {"a gem picked up", &GlobalVariables::totalGems, "TotalGems",
       [](GameController& controller) {
         controller.HandlePowerupPickup(
             &platform::Copy(*platform::Find("PowerupTemplates/Gem"), {0, 40, 0}, glm::quat(1, 0, 0, 0)));
       }},
      {"a reward video watched", &GlobalVariables::totalGems, "TotalGems",
       [](GameController& controller) { controller.menuManager->OnVideoWatched(); }},
      {"a score beyond the best", &GlobalVariables::bestScore, "ScoreBest", [](GameController& controller) { controller.AddScore(1); }},
  };
  StartRun(1);
  GlobalVariables& progress = *GlobalVariables::Instance;
  for (const auto& [way, count, key, grow] : cases) {
    SCOPED_TRACE(way);
    progress.*count = INT_MAX;
    game->UpdateGameParameters();  // the run counts its gems from the stored total
    game->score = INT_MAX;
    grow(*game);
    EXPECT_EQ(progress.*count, INT_MAX);
    progress.Save();
    EXPECT_EQ(platform::StoredSettings(harness.engine->settings.File()).GetInt(key), INT_MAX);
  }
}

}  // namespace
