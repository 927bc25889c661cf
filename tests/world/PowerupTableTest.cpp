/*
 * Feeds rolls to the table lookup and compares the entry index it returns, where -1 stands for no
 * entry.
 */
#include <gtest/gtest.h>

#include "world/PowerupTable.h"

namespace {

TEST(PowerupTableTest, ThresholdsMapRollsToEntriesAndTheLastIsALowerBound) {
  const std::vector<float> thresholds{40, 70, 90};
  const std::pair<float, int> cases[] = {
      {0, -1},  {0.01f, 0}, {40, 0},    {40.5f, 1}, {70, 1},
      {70.5f, -1}, {90, -1}, {90.5f, 2}, {99.9f, 2}, {100, -1},
  };
  for (const auto& [roll, expected] : cases) EXPECT_EQ(PowerupIndexForRoll(roll, thresholds), expected) << roll;

  // A lone threshold is an upper bound, unlike the last of several.
  const std::vector<float> single{25};
  EXPECT_EQ(PowerupIndexForRoll(25, single), 0);
  EXPECT_EQ(PowerupIndexForRoll(26, single), -1);
  EXPECT_EQ(PowerupIndexForRoll(50, {}), -1);
}

}  // namespace
