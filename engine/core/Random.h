#pragma once
// The one source of random draws in the game, seeded from the command line, so a run is
// repeatable.

#include <cstdint>
#include <random>

namespace cradle {

class Random {
 public:
  void seed(uint32_t seed) { engine_.seed(seed); }
  // An integer in [min, max); min when the range is empty.
  int range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(engine_);
  }
  // A number in [min, max].
  float range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(engine_);
  }

 private:
  std::mt19937 engine_{1};
};

}  // namespace cradle
