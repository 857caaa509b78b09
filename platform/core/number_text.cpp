#include "platform/core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace engine {

namespace {

// Room for the longest fixed-notation double (309 digits before the point).
using Buffer = std::array<char, 400>;

const char* nonFinite(double v) {
  if (std::isnan(v)) return "NaN";
  return v > 0 ? "Infinity" : "-Infinity";
}

// A whole number too large for every digit to be exact: its shortest digits that read
// back as the same value, then zeros ("1e+20" becomes 100000000000000000000), where the
// fixed form would spell out the binary value's noise.
template <class T>
std::string largeWhole(T value) {
  Buffer buf;
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
  if (ec != std::errc()) return "0";
  std::string sci(buf.data(), end);
  std::size_t e = sci.find('e');
  int exponent = std::stoi(sci.substr(e + 1));
  std::string digits, out;
  for (char c : sci.substr(0, e)) {
    if (c == '-') out += c;
    if (c >= '0' && c <= '9') digits += c;
  }
  int zeros = exponent + 1 - static_cast<int>(digits.size());
  return out + digits + std::string(static_cast<std::size_t>(std::max(zeros, 0)), '0');
}

}  // namespace

std::string intText(long long value) { return std::to_string(value); }

std::string floatText(float value) {
  if (!std::isfinite(value)) return nonFinite(value);
  if (value == 0) return "0";  // and -0 too
  if (std::fabs(value) >= 16777216.0f) return largeWhole(value);  // 2^24: floats are whole
  Buffer buf;
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed);
  return ec == std::errc() ? std::string(buf.data(), end) : std::string("0");
}

std::string roundedText(double value, int decimals) {
  if (!std::isfinite(value)) return nonFinite(value);
  decimals = std::clamp(decimals, 0, 9);
  Buffer buf;
  char* first = buf.data();
  char* last = buf.data() + buf.size();
  if (std::fabs(value) >= 9007199254740992.0) {  // 2^53: doubles are whole
    std::string text = largeWhole(value);
    if (decimals > 0) text += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return text;
  }
  double scale = std::pow(10.0, decimals);
  double whole = std::round(value * scale);  // halves away from zero
  if (whole == 0) whole = 0;                 // -0 shows as 0
  auto [end, ec] = std::to_chars(first, last, whole / scale, std::chars_format::fixed, decimals);
  return ec == std::errc() ? std::string(first, end) : std::string("0");
}

}  // namespace engine
