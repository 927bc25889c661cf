#include "platform/time/Random.h"

namespace platform {

int Random::Range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int> draw(min, max - 1);
  return draw(Current().generator_);
}

float Random::Range(float min, float max) {
  // The generator's full range mapped onto the closed interval, so max itself can come up.
  const auto raw = Current().generator_();
  const double unit = static_cast<double>(raw) / static_cast<double>(std::mt19937::max());
  return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

}  // namespace platform
