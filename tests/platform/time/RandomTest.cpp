#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/time/Random.h"

namespace platform {
namespace {

// Scripts and courses repeat by seed on every build, the web's included: the draws of seed 1 are fixed.
TEST(RandomTest, ASeedDrawsTheSameIntegersOnEveryBuild) {
  Random random(1);
  const Random::Scope current(random);
  std::vector<int> draws;
  for (int i = 0; i < 12; ++i) draws.push_back(Random::Range(0, 10));
  EXPECT_EQ(draws, (std::vector<int>{4, 9, 7, 9, 0, 1, 3, 9, 1, 2, 0, 3}));
}

TEST(RandomTest, TheWidestIntegerRangeNeverDrawsItsTop) {
  Random random(7);
  const Random::Scope current(random);
  const int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
  bool sawNegative = false, sawPositive = false;
  for (int i = 0; i < 1000; ++i) {
    const int drawn = Random::Range(lowest, highest);
    ASSERT_LT(drawn, highest);
    sawNegative |= drawn < 0;
    sawPositive |= drawn > 0;
  }
  EXPECT_TRUE(sawNegative && sawPositive);
}

}  // namespace
}  // namespace platform
