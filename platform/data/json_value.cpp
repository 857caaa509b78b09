#include "platform/data/json_value.h"

namespace engine {

namespace {

// The library's messages start with "[json.exception.kind.id] "; a player needs the rest.
std::string withoutPrefix(const char* what) {
  std::string s = what;
  if (!s.empty() && s[0] == '[') {
    std::size_t end = s.find("] ");
    if (end != std::string::npos) s.erase(0, end + 2);
  }
  return s;
}

// Appends until `out` holds more than `limit` characters. Each level adds a bracket
// before it descends, so the recursion is no deeper than the limit.
void append(const Json& j, std::string& out, std::size_t limit) {
  if (out.size() > limit) return;
  if (j.is_object()) {
    out += '{';
    bool first = true;
    for (auto it = j.begin(); it != j.end() && out.size() <= limit; ++it) {
      if (!first) out += ", ";
      first = false;
      out += Json(it.key()).dump() + ": ";
      append(it.value(), out, limit);
    }
    out += '}';
  } else if (j.is_array()) {
    out += '[';
    bool first = true;
    for (auto it = j.begin(); it != j.end() && out.size() <= limit; ++it) {
      if (!first) out += ", ";
      first = false;
      append(*it, out, limit);
    }
    out += ']';
  } else {
    out += j.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

}  // namespace

Json parseJsonText(std::string_view text) {
  try {
    // From the bytes in memory: the library reads a stream one character at a time.
    return Json::parse(text.data(), text.data() + text.size());
  } catch (const Json::out_of_range& e) {
    throw DataError("malformed JSON: a number beyond the range of a double (" +
                    withoutPrefix(e.what()) + ")");
  } catch (const Json::exception& e) {
    throw DataError("malformed JSON: " + withoutPrefix(e.what()));
  }
}

namespace {

constexpr int kReleaseDepth = 200;

// Empties `value` if it holds anything, its children first, so that each value
// destroyed holds nothing (or is a plain value) by then. Below the depth bound the
// library destroys what is left its own way.
void empty(Json& value, int depth) {
  if (value.is_array()) {
    auto& items = value.get_ref<Json::array_t&>();
    if (depth < kReleaseDepth)
      for (Json& item : items)
        if (item.is_structured()) empty(item, depth + 1);
    items.clear();
  } else if (value.is_object()) {
    auto& members = value.get_ref<Json::object_t&>();
    if (depth < kReleaseDepth)
      for (auto& member : members)
        if (member.second.is_structured()) empty(member.second, depth + 1);
    members.clear();
  }
}

}  // namespace

void releaseJson(Json& value) {
  empty(value, 0);
  value = nullptr;
}

std::string shortJson(const Json& value, std::size_t maxChars) {
  if (maxChars < 4) maxChars = 4;
  std::string out;
  append(value, out, maxChars);
  if (out.size() > maxChars) out = out.substr(0, maxChars - 3) + "...";
  return out;
}

}  // namespace engine
