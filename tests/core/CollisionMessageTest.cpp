/*
 * Checks how a collision string is taken apart into sender and collider, and how one is joined
 * from its two parts.
 */
#include <gtest/gtest.h>

#include "common/CollisionMessage.h"

namespace {

TEST(CollisionStringTest, SplitsAtTheFirstHashAndEndsTheColliderAtASecond) {
  struct Case {
    const char* message;
    const char* sender;
    const char* collider;
  };
  // Without a hash the whole message is the sender, and a part that is absent comes back empty
  // instead of failing.
  const Case cases[] = {
      {"Player#Ground", "Player", "Ground"},
      {"Player#Enemy#extra", "Player", "Enemy"},
      {"Player#", "Player", ""},
      {"#Enemy", "", "Enemy"},
      {"Player", "Player", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    const auto [sender, collider] = CommonObjectModel::SplitCollisionString(c.message);
    EXPECT_EQ(sender, c.sender) << c.message;
    EXPECT_EQ(collider, c.collider) << c.message;
  }
  EXPECT_EQ(CommonObjectModel::CollisionString("Enemy", "Projectile"), "Enemy#Projectile");
}

}  // namespace
