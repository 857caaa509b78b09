// The browser toolchain's libc++ declares no floating-point std::to_chars and
// std::from_chars. Forced into every web-build source, these give the same results
// through the C library: shortest text that reads back as the same value, and correctly
// rounded reading.
#pragma once

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace minigames_web_compat {

inline std::to_chars_result write(char* first, char* last, const char* text) {
  std::size_t n = std::strlen(text);
  if (n > static_cast<std::size_t>(last - first)) return {last, std::errc::value_too_large};
  std::memcpy(first, text, n);
  return {first + n, std::errc()};
}

// The fewest digits (after the point for fixed, in all for scientific) that read back as
// `value` in its own type.
template <class T>
std::to_chars_result shortest(char* first, char* last, T value, bool fixed) {
  char buf[512];
  int maxDigits = fixed ? 400 : 17;
  for (int digits = fixed ? 0 : 0; digits <= maxDigits; ++digits) {
    std::snprintf(buf, sizeof buf, fixed ? "%.*f" : "%.*e", digits, static_cast<double>(value));
    T back = static_cast<T>(std::strtod(buf, nullptr));
    if constexpr (sizeof(T) == sizeof(float)) back = std::strtof(buf, nullptr);
    if (back == value) break;
  }
  if (!fixed) {
    // printf writes e+05; to_chars writes e+05 too, but never more exponent digits than needed.
    char* e = std::strchr(buf, 'e');
    if (e && e[2] == '0' && e[3] && e[4]) std::memmove(e + 2, e + 3, std::strlen(e + 3) + 1);
  }
  return write(first, last, buf);
}

}  // namespace minigames_web_compat

namespace std {

inline to_chars_result to_chars(char* first, char* last, double value, chars_format fmt) {
  return minigames_web_compat::shortest(first, last, value, fmt == chars_format::fixed);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format fmt) {
  return minigames_web_compat::shortest(first, last, value, fmt == chars_format::fixed);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format fmt, int precision) {
  char buf[512];
  std::snprintf(buf, sizeof buf, fmt == chars_format::fixed ? "%.*f" : "%.*e", precision, value);
  return minigames_web_compat::write(first, last, buf);
}

// Plain decimal or exponent form only, as std::from_chars reads by default: no leading
// blanks, no '+', no hexadecimal.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  if (p == last || !((*p >= '0' && *p <= '9') || *p == '.') || (last - p > 1 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')))
    return {first, errc::invalid_argument};
  std::string text(first, last);
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(text.c_str(), &end);
  const char* stop = first + (end - text.c_str());
  if (stop == first) return {first, errc::invalid_argument};
  if (errno == ERANGE && std::isinf(v)) return {stop, errc::result_out_of_range};
  value = v;
  return {stop, errc()};
}

}  // namespace std
