#pragma once
// Random: the game's one seedable generator.

#include <cstdint>
#include <random>

#include "platform/base/Current.h"

namespace platform {

class Random : public CurrentService<Random> {
 public:
  explicit Random(std::uint32_t seed = 1) : generator_(seed) {}

  void Seed(std::uint32_t seed) { generator_.seed(seed); }

  // An integer in [min, max): the upper bound is never drawn. min when the range is empty.
  static int Range(int min, int max);
  // A float in [min, max]: both bounds can be drawn.
  static float Range(float min, float max);

 private:
  std::mt19937 generator_;
};

}  // namespace platform
