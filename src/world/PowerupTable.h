#pragma once

#include <vector>

// Which powerup a roll p (0 to 100) picks from the ascending thresholds: (0, t0] the first, (t[i-1], t[i]]
// the next ones, and for the last entry (t[m-1], 100): the last threshold is a lower bound. -1: none.
int PowerupIndexForRoll(float p, const std::vector<float>& thresholds);
