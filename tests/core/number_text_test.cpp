/*
 * Pins down the exact text that numbers turn into: floats in their shortest form, doubles rounded
 * to a given count of decimals, and integers. The tables hold the edge cases, such as halves,
 * negative zero, carries and values too large for exact whole doubles.
 */
#include "platform/core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine::test {
namespace {

TEST(NumberText, FloatsInTheirShortestDecimalForm) {
  // Shortest means just enough digits to tell the float from its neighbours, so a third needs
  // 0.33333334. Large and small values stay in plain notation, without an exponent, and negative
  // zero loses its sign.
  const std::pair<float, const char*> cases[] = {
      {10, "10"},          {15.5f, "15.5"},   {0.1f, "0.1"},        {-2.25f, "-2.25"},
      {0, "0"},            {-0.0f, "0"},      {1e7f, "10000000"},   {123456.7f, "123456.7"},
      {0.0001f, "0.0001"}, {16777216, "16777216"}, {1.0f / 3, "0.33333334"},
      {3.4028235e38f, "340282350000000000000000000000000000000"}, {-1e10f, "-10000000000"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(floatText(value), text) << value;
}

TEST(NumberText, WholeAndRoundedFormats) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. A result that rounds to zero drops
  // its minus, so -0.04 gives 0.0, while a carry may add a digit, as 9.996 gives 10.00.
  const Case cases[] = {
      {3, 0, "3"},        {2.5, 0, "3"},          {-2.5, 0, "-3"},      {2.4999, 0, "2"},
      {-0.2, 0, "0"},     {-0.5, 0, "-1"},        {-1e-9, 0, "0"},      {-0.0, 0, "0"},
      {0.49, 0, "0"},     {1234567.6, 0, "1234568"}, {1e20, 0, "100000000000000000000"},
      {1.25, 1, "1.3"},   {-1.25, 1, "-1.3"},     {-0.04, 1, "0.0"},    {3, 2, "3.00"},
      {9.996, 2, "10.00"}, {1e15 + 0.5, 0, "1000000000000001"}, {-0.3, 3, "-0.300"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(roundedText(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
  // Beyond whole doubles' exact range a number shows its shortest digits, not binary noise.
  EXPECT_EQ(roundedText(1e300, 0), "1" + std::string(300, '0'));
  EXPECT_EQ(roundedText(1e300, 2), "1" + std::string(300, '0') + ".00");
  EXPECT_EQ(roundedText(std::nan(""), 0), "NaN");
  EXPECT_EQ(intText(-42), "-42");
  EXPECT_EQ(intText(0), "0");
}

}  // namespace
}  // namespace engine::test
