#pragma once
// Counts the game keeps (score, gems) stop at the largest int instead of wrapping round to a negative
// number, which a stored count would turn into 0 at the next launch: every gem lost.

#include <algorithm>
#include <limits>

inline int SaturatingSum(int count, int added) {
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(count) + added, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}
