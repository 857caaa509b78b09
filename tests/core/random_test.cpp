#include <gtest/gtest.h>

#include "platform/core/random.h"

namespace engine::test {
namespace {

TEST(Random, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    float x = a.range(-1.0f, 0.5f);
    EXPECT_EQ(x, b.range(-1.0f, 0.5f));
    differs |= x != c.range(-1.0f, 0.5f);
  }
  EXPECT_TRUE(differs);
}

TEST(Random, RangesKeepTheirEnds) {
  Random r(7);
  int seen[3] = {0, 0, 0};
  for (int i = 0; i < 3000; ++i) {
    int v = r.range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);  // upper end excluded
    ++seen[v];
    float f = r.range(-1.0f, 0.5f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 0.5f);
  }
  for (int n : seen) EXPECT_GT(n, 800);
  EXPECT_EQ(r.range(5, 5), 5);
  EXPECT_EQ(r.range(2.0f, 2.0f), 2.0f);
}

TEST(Random, TheTopDrawStaysOnTheUpperEnd) {
  // With this seed the first draw is the top of the range (value() == 1), where
  // 1.3 + (7.9 - 1.3) rounds one step past 7.9.
  constexpr std::uint64_t kTopFirst = 26551481;
  EXPECT_EQ(Random(kTopFirst).value(), 1.0f);
  EXPECT_EQ(Random(kTopFirst).range(1.3f, 7.9f), 7.9f);
  EXPECT_EQ(Random(kTopFirst).range(7.9f, 1.3f), 1.3f);  // reversed ends: the same span
}

}  // namespace
}  // namespace engine::test
