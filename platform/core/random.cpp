#include "platform/core/random.h"

#include <algorithm>

namespace engine {

void Random::reseed(std::uint64_t seed) {
  state_ = 0;
  inc_ = (seed << 1u) | 1u;
  next();
  state_ += seed;
  next();
}

std::uint32_t Random::next() {
  std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

float Random::value() {
  // 24 bits give every representable step of [0, 1] with 1 reachable.
  return static_cast<float>(next() >> 8) / static_cast<float>(0xFFFFFF);
}

float Random::range(float min, float max) {
  // Rounding in min + span can land one step past an end; the ends are part of the range.
  float v = min + (max - min) * value();
  return min <= max ? std::clamp(v, min, max) : std::clamp(v, max, min);
}

int Random::range(int min, int max) {
  if (max <= min) return min;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(next() % span));
}

}  // namespace engine
