#include "platform/time/Random.h"

namespace platform {

// Multiply and reject (Lemire's method) rather than a standard distribution, whose draws differ from
// one standard library to another: one seed plays one course in every build, the web's included. It
// draws what the native build's library drew, so seeds kept their courses.
int Random::Range(int min, int max) {
  if (max <= min) return min;
  Random& random = Current();
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  std::uint64_t product = static_cast<std::uint64_t>(random.Draw()) * span;
  auto low = static_cast<std::uint32_t>(product);
  if (low < span) {
    const std::uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      product = static_cast<std::uint64_t>(random.Draw()) * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(min + static_cast<std::int64_t>(product >> 32));
}

float Random::Range(float min, float max) {
  // The generator's full range mapped onto the closed interval, so max itself can come up.
  const auto raw = Current().Draw();
  const double unit = static_cast<double>(raw) / static_cast<double>(std::mt19937::max());
  return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

void Random::StandAt(const Standing& standing) {
  Seed(standing.seed);
  generator_.discard(standing.draws);
  draws_ = standing.draws;
}

}  // namespace platform
