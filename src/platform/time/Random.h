#pragma once
// Random: the game's one seedable generator.

#include <cstdint>
#include <random>

#include "platform/base/Current.h"

namespace platform {

class Random : public CurrentService<Random> {
 public:
  explicit Random(std::uint32_t seed = 1) : generator_(seed), seed_(seed) {}

  void Seed(std::uint32_t seed) {
    generator_.seed(seed);
    seed_ = seed;
    draws_ = 0;
  }

  // Where the generator stands: its last seed and the draws since. A replay that starts at a scene load
  // mid-session stands a fresh generator there (StandAt replays the draws), so it draws on as the session did.
  struct Standing {
    std::uint32_t seed = 1;
    std::uint64_t draws = 0;
  };
  Standing Now() const { return {seed_, draws_}; }
  void StandAt(const Standing& standing);

  // An integer in [min, max): the upper bound is never drawn. min when the range is empty.
  static int Range(int min, int max);
  // A float in [min, max]: both bounds can be drawn.
  static float Range(float min, float max);

 private:
  std::uint32_t Draw() {
    ++draws_;
    return generator_();
  }

  std::mt19937 generator_;
  std::uint32_t seed_;
  std::uint64_t draws_ = 0;
};

}  // namespace platform
