// Numbers as labels show them: the one place where a number becomes text for a player.
//   intText(42)            "42"
//   floatText(10)          "10"    the shortest decimal that reads back as the same
//   floatText(15.5f)       "15.5"  float, never in exponent form (1e7 shows 10000000)
//   roundedText(2.5)       "3"     the "0" format: halves away from zero
//   roundedText(-0.2)      "0"     never "-0"
//   roundedText(1.25, 1)   "1.3"   a fixed number of decimals ("0.0")
// Not-a-number shows as "NaN", infinities as "Infinity" and "-Infinity".
#pragma once

#include <string>

namespace engine {

std::string intText(long long value);
std::string floatText(float value);
// `decimals` from 0 to 9.
std::string roundedText(double value, int decimals = 0);

}  // namespace engine
