/*
 * Walks the thresholds in order and returns the index of the range that holds the roll.
 */
#include "world/PowerupTable.h"

#include <cstddef>

int PowerupIndexForRoll(float p, const std::vector<float>& thresholds) {
  const int count = static_cast<int>(thresholds.size());
  for (int index = 0; index < count; ++index) {
    const auto i = static_cast<std::size_t>(index);
    if (index == 0) {
      if (p > 0 && p <= thresholds[0]) return index;
    } else if (index == count - 1) {
      // With thresholds 10, 30 and 60, a roll of 20 gives 1, 70 gives 2 and 45 gives -1.
      if (p > thresholds[i] && p < 100) return index;
    } else if (p > thresholds[i - 1] && p <= thresholds[i]) {
      return index;
    }
  }
  return -1;
}
