// What the bot's view shows as health: every flyer's and the meteor's hits left, and the boss in play's.

#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/BossController.h"
#include "enemies/SeenEnemyHealth.h"
#include "support/GameplayScene.h"

namespace {

class SeenEnemyHealthTest : public test::GameplayScene {
 protected:
  // Entries are matched by address, so two objects of one name stay apart. An object that is not
  // in the list gives -1, which a listed health of 0 could not be mistaken for.
  static int HealthOf(const platform::HealthList& list, const platform::SceneObject& object) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == &object; });
    return found == list.end() ? -1 : found->second;
  }
};

// No boss is in play at the first listing, so only the two flyers are looked for with a health.
TEST_F(SeenEnemyHealthTest, FlyersAndTheBossInPlayAreListedAndAWaitingBossIsNot) {
  auto& bosses = spawner->GetObject().RequireComponent<BossController>();
  const platform::SceneObject& wisp = AddFlyer("Wisp", {3, 5, 0}, 4);
  const platform::SceneObject& demon = AddFlyer("Demon", {-3, 5, 0}, 1);
  platform::HealthList list;
  ListEnemyHealth(list);
  EXPECT_EQ(HealthOf(list, wisp), 4);
  EXPECT_EQ(HealthOf(list, demon), 1);
  EXPECT_EQ(HealthOf(list, *bosses.bosses[0].model), -1);

  bosses.bosses[0].currentHealth = 730;
  bosses.currentBoss = &bosses.bosses[0];
  // Emptied first, so that whatever is found below can come only from the second call.
  list.clear();
  ListEnemyHealth(list);
  EXPECT_EQ(HealthOf(list, *bosses.bosses[0].model), 730);
  EXPECT_EQ(HealthOf(list, *bosses.bosses[1].model), -1);
}

}  // namespace
