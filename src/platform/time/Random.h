#pragma once
// Random: the game's one seedable generator.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "platform/base/Current.h"

namespace platform {

class Random : public CurrentService<Random> {
 public:
  explicit Random(std::uint32_t seed = 1) : generator_(seed) {}

  void Seed(std::uint32_t seed) { generator_.seed(seed); }
  // The generator's whole state as one line of numbers, and back (false, unchanged, when `state` is not
  // one): a replay that starts at a scene load mid-session draws on from where the session was.
  std::string State() const;
  bool SetState(std::string_view state);

  // An integer in [min, max): the upper bound is never drawn. min when the range is empty.
  static int Range(int min, int max);
  // A float in [min, max]: both bounds can be drawn.
  static float Range(float min, float max);

 private:
  std::mt19937 generator_;
};

}  // namespace platform
