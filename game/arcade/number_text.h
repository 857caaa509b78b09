// A float score as a label shows it: the shortest decimal that reads back as the same
// float, so a whole value has no decimals (10 shows as "10").
#pragma once

#include <charconv>
#include <string>

namespace game {

inline std::string floatText(float value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

}  // namespace game
