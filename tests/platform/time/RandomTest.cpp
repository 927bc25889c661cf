#include <gtest/gtest.h>

#include <limits>
#include <string>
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

// A generator given another's state draws on as that one does; text that is no state changes nothing.
TEST(RandomTest, AStateTakenMidwayDrawsOnTheSameAndABrokenOneIsRefused) {
  Random session(3), fresh(9);
  std::vector<int> sessionDraws, freshDraws;
  {
    const Random::Scope current(session);
    for (int i = 0; i < 100; ++i) Random::Range(0, 1000);
  }
  ASSERT_TRUE(fresh.SetState(session.State()));
  for (const std::string& broken : std::vector<std::string>{"", "1 2 3", session.State() + " 7", "x" + session.State()})
    EXPECT_FALSE(fresh.SetState(broken)) << broken.substr(0, 20);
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
