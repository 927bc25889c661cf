#include <gtest/gtest.h>

#include <limits>
#include <utility>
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

// A fresh generator stood where another stands draws on as that one does, whichever ranges it drew.
TEST(RandomTest, AFreshGeneratorStoodWhereAnotherStandsDrawsOnTheSame) {
  Random session(3), fresh(9);
  std::vector<int> sessionDraws, freshDraws;
  {
    const Random::Scope current(session);
    for (int i = 0; i < 100; ++i) Random::Range(0, i % 3 ? 1000 : -5);  // an empty range draws nothing
    for (int i = 0; i < 100; ++i) Random::Range(0.0f, 1.0f);
    for (int i = 0; i < 100; ++i) Random::Range(0, 0x7fffffff);  // a wide range draws again at times
  }
  EXPECT_EQ(session.Now().seed, 3u);
  EXPECT_GE(session.Now().draws, 266u);
  fresh.StandAt(session.Now());
  for (auto [random, draws] : {std::pair{&session, &sessionDraws}, std::pair{&fresh, &freshDraws}}) {
    const Random::Scope current(*random);
    for (int i = 0; i < 20; ++i) draws->push_back(Random::Range(0, 1000));
  }
  EXPECT_EQ(freshDraws, sessionDraws);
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
