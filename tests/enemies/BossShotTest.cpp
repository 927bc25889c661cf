// A boss's shot is fair at the scene's values: its maw glows for at least 0.4 s before it fires, and a
// shot needs at least 1.5 s from where it appears to the nearest place the player can be: anywhere in
// its column, from the ground up to the head at the top of an air jump.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "enemies/BossController.h"
#include "enemies/BossEnemy.h"
#include "platform/physics/BoxCollider.h"
#include "support/GameplayScene.h"

namespace {

constexpr float kLeastWindUp = 0.4f;
constexpr float kLeastSecondsToContact = 1.5f;
constexpr float kHighestHead = 8.6f;  // the air jump's top (SegmentReachTest) with the player's height

class BossShotTest : public test::GameplayScene {};

// The gap between two boxes.
float Gap(const platform::Bounds& a, const platform::Bounds& b) {
  const glm::vec3 apart = glm::max(glm::abs(a.center - b.center) - a.extents - b.extents, glm::vec3(0.0f));
  return std::hypot(apart.x, apart.y);
}

TEST_F(BossShotTest, EveryShotIsWoundUpAndSeenComingLongEnough) {
  const size_t bossCount = spawner->GetObject().RequireComponent<BossController>().bosses.size();
  for (size_t which = 0; which < bossCount; ++which) {
    // Each boss in a run of its own, in the scene as a restart loads it.
    auto& controller = spawner->GetObject().RequireComponent<BossController>();
    spawner->spawnInterval = 1e6f;  // no flyers in the way
    for (size_t i = 0; i < controller.bosses.size(); ++i) {
      Boss& boss = controller.bosses[i];
      boss.scoreTrigger_Stalk = boss.scoreTrigger_Attack = i == which ? 0 : 1000000;
    }
    StartRun();
    game->isGodTimeMax = 1e9f;
    game->isGod = true;
    const Boss& boss = controller.bosses[which];
    const BossEnemy& enemy = *boss.model->GetComponent<BossEnemy>();
    const platform::SceneObject& glow = *platform::Find(boss.model->Path() + "/Head/Maw/Glow");
    const std::string shotName = enemy.projectile->name + "(Clone)";
    SCOPED_TRACE(shotName);
    int shots = 0;
    double glowingSince = -1;
    for (int frame = 0; frame < 60 * 12; ++frame) {
      harness.Frames(1);
      const double now = frame / 60.0;
      const bool glowing = glow.ActiveInHierarchy() && glow.GetTransform().LocalScale().x > 0.01f;
      if (!glowing) glowingSince = -1;
      else if (glowingSince < 0) glowingSince = now;
      platform::SceneObject* shot = platform::Find(shotName);
      if (!shot) continue;
      if (enemy.phase == BossPhase::Attacking) {
        ++shots;
        EXPECT_GE(now - glowingSince, kLeastWindUp - 1.0 / 60) << "shot " << shots;
        const platform::Bounds body = game->player->GetComponent<platform::BoxCollider>()->Bounds();
        const platform::Bounds column =
            platform::Bounds::Around({body.center.x, kHighestHead / 2, 0}, {body.extents.x, kHighestHead / 2, 1});
        const float gap = Gap(shot->GetComponent<platform::BoxCollider>()->Bounds(), column);
        EXPECT_GE(gap / enemy.projectileSpeed, kLeastSecondsToContact) << "shot " << shots;
      }
      platform::Destroy(*shot);
    }
    EXPECT_GE(shots, 3);
    PlayAgain();
  }
}

}  // namespace
