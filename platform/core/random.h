// Seedable random source. A fixed seed gives the same sequence on every platform
// (PCG32, no standard-library distributions whose results vary between libraries).
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x853c49e6748fea9bULL) { reseed(seed); }
  void reseed(std::uint64_t seed);
  std::uint32_t next();
  // Uniform float in [min, max], both ends included.
  float range(float min, float max);
  // Uniform integer in [min, max): the upper end is excluded; returns min when max <= min.
  int range(int min, int max);
  // Uniform float in [0, 1].
  float value();

 private:
  std::uint64_t state_ = 0;
  std::uint64_t inc_ = 0;
};

}  // namespace engine
