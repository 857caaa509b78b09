#include "platform/data/json_text.h"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <vector>

namespace engine {

namespace {

// Reads the JSON grammar straight from the bytes into the library's values, several
// times faster than the library's own parser, which copies every character it reads
// for its messages. It gives up (returns false) at anything it does not take for
// certain: bad syntax, numbers out of range, a byte-order mark, very deep nesting.
// The library then parses the text again, so its result and its messages stay the
// only ones ever seen.
class QuickReader {
 public:
  explicit QuickReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool document(Json& out) {
    skipBlanks();
    if (!value(out, 0)) return false;
    skipBlanks();
    return p_ == end_;
  }

 private:
  // Deeper documents go to the library, which does not recurse.
  static constexpr int kMaxDepth = 200;

  void skipBlanks() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
      return false;
    p_ += word.size();
    return true;
  }

  bool value(Json& out, int depth) {
    if (p_ == end_) return false;
    switch (*p_) {
      case '{': return object(out, depth);
      case '[': return array(out, depth);
      case '"': {
        std::string s;
        if (!string(s)) return false;
        out = std::move(s);
        return true;
      }
      case 't': out = true; return literal("true");
      case 'f': out = false; return literal("false");
      case 'n': out = nullptr; return literal("null");
      default: return number(out);
    }
  }

  bool object(Json& out, int depth) {
    if (depth >= kMaxDepth) return false;
    ++p_;
    out = Json::object();
    auto& members = out.get_ref<Json::object_t&>();
    skipBlanks();
    if (p_ != end_ && *p_ == '}') {
      ++p_;
      return true;
    }
    std::string key;
    for (;;) {
      skipBlanks();
      if (p_ == end_ || *p_ != '"' || !string(key)) return false;
      skipBlanks();
      if (p_ == end_ || *p_ != ':') return false;
      ++p_;
      skipBlanks();
      // A repeated key keeps its last value, as the library does.
      if (!value(members[key], depth + 1)) return false;
      skipBlanks();
      if (p_ == end_) return false;
      if (*p_ == '}') {
        ++p_;
        return true;
      }
      if (*p_ != ',') return false;
      ++p_;
    }
  }

  // Items gather on one stack shared by every level, and each array takes its own at
  // their final count: most arrays are short (points, sizes), and growing each one item
  // by item would allocate it twice or more.
  bool array(Json& out, int depth) {
    if (depth >= kMaxDepth) return false;
    ++p_;
    std::size_t first = items_.size();
    skipBlanks();
    if (p_ != end_ && *p_ == ']') {
      ++p_;
      out = Json::array();
      return true;
    }
    for (;;) {
      skipBlanks();
      Json item;  // not read into the stack itself, which nested arrays may move
      if (!value(item, depth + 1)) return false;
      items_.push_back(std::move(item));
      skipBlanks();
      if (p_ == end_) return false;
      if (*p_ == ']') {
        ++p_;
        auto begin = items_.begin() + static_cast<std::ptrdiff_t>(first);
        out = Json::array_t(std::make_move_iterator(begin), std::make_move_iterator(items_.end()));
        items_.erase(begin, items_.end());
        return true;
      }
      if (*p_ != ',') return false;
      ++p_;
    }
  }

  static bool digit(char c) { return c >= '0' && c <= '9'; }

  // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)? ; integers that fit are kept as
  // integers (unsigned unless negative), like the library keeps them.
  bool number(Json& out) {
    const char* start = p_;
    const char* q = p_;
    if (q != end_ && *q == '-') ++q;
    if (q == end_ || !digit(*q)) return false;
    if (*q == '0') ++q;
    else
      while (q != end_ && digit(*q)) ++q;
    bool integral = true;
    if (q != end_ && *q == '.') {
      integral = false;
      ++q;
      if (q == end_ || !digit(*q)) return false;
      while (q != end_ && digit(*q)) ++q;
    }
    if (q != end_ && (*q == 'e' || *q == 'E')) {
      integral = false;
      ++q;
      if (q != end_ && (*q == '+' || *q == '-')) ++q;
      if (q == end_ || !digit(*q)) return false;
      while (q != end_ && digit(*q)) ++q;
    }
    p_ = q;
    if (integral) {
      if (*start == '-') {
        std::int64_t v;
        auto r = std::from_chars(start, q, v);
        if (r.ec == std::errc() && r.ptr == q) {
          out = v;
          return true;
        }
      } else {
        std::uint64_t v;
        auto r = std::from_chars(start, q, v);
        if (r.ec == std::errc() && r.ptr == q) {
          out = v;
          return true;
        }
      }
    }
    double d;
    if (shortDecimal(start, q, d)) {
      out = d;
      return true;
    }
    auto r = std::from_chars(start, q, d);
    if (r.ec != std::errc() || r.ptr != q) return false;  // beyond a double: the library says so
    out = d;
    return true;
  }

  // Most numbers of a scene are short decimals ("-29.0", "0.347"). With at most 15
  // digits and 22 after the point, the digits as a whole number and the power of ten are
  // both exact doubles, and their quotient, rounded once, is the correctly rounded value
  // (as from_chars gives it, much faster).
  static bool shortDecimal(const char* p, const char* end, double& out) {
    static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    bool negative = *p == '-';
    if (negative) ++p;
    std::uint64_t digits = 0;
    int count = 0, after = -1;  // digits read; digits after the point, once it is met
    for (; p != end; ++p) {
      if (*p == '.') {
        after = 0;
        continue;
      }
      if (!digit(*p)) return false;  // an exponent
      digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
      if (++count > 15) return false;
      if (after >= 0) ++after;
    }
    if (after < 0 || after > 22) return false;
    double v = static_cast<double>(digits) / kTens[after];
    out = negative ? -v : v;
    return true;
  }

  static int hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  bool hex4(unsigned& code) {
    if (end_ - p_ < 4) return false;
    code = 0;
    for (int i = 0; i < 4; ++i) {
      int h = hex(p_[i]);
      if (h < 0) return false;
      code = code * 16 + static_cast<unsigned>(h);
    }
    p_ += 4;
    return true;
  }

  static void appendUtf8(std::string& s, unsigned code) {
    if (code < 0x80) {
      s += static_cast<char>(code);
    } else if (code < 0x800) {
      s += static_cast<char>(0xC0 | (code >> 6));
      s += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      s += static_cast<char>(0xE0 | (code >> 12));
      s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      s += static_cast<char>(0xF0 | (code >> 18));
      s += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  // One well-formed UTF-8 sequence (no overlong forms, no surrogates, at most U+10FFFF).
  bool utf8(std::string& s) {
    auto b = [&](std::ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
    unsigned char c = b(0);
    std::ptrdiff_t n;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
      n = 3;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 4;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    if (end_ - p_ < n || b(1) < lo || b(1) > hi) return false;
    for (std::ptrdiff_t i = 2; i < n; ++i)
      if (b(i) < 0x80 || b(i) > 0xBF) return false;
    s.append(p_, static_cast<std::size_t>(n));
    p_ += n;
    return true;
  }

  bool string(std::string& s) {
    ++p_;  // the opening quote
    s.clear();
    for (;;) {
      const char* run = p_;
      while (p_ != end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20 &&
             static_cast<unsigned char>(*p_) < 0x80)
        ++p_;
      s.append(run, static_cast<std::size_t>(p_ - run));
      if (p_ == end_) return false;
      unsigned char c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c < 0x20) return false;
      if (c >= 0x80) {
        if (!utf8(s)) return false;
        continue;
      }
      // An escape.
      if (++p_ == end_) return false;
      char e = *p_++;
      switch (e) {
        case '"': s += '"'; break;
        case '\\': s += '\\'; break;
        case '/': s += '/'; break;
        case 'b': s += '\b'; break;
        case 'f': s += '\f'; break;
        case 'n': s += '\n'; break;
        case 'r': s += '\r'; break;
        case 't': s += '\t'; break;
        case 'u': {
          unsigned code;
          if (!hex4(code)) return false;
          if (code >= 0xDC00 && code <= 0xDFFF) return false;
          if (code >= 0xD800 && code <= 0xDBFF) {
            unsigned low;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
            p_ += 2;
            if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          }
          appendUtf8(s, code);
          break;
        }
        default: return false;
      }
    }
  }

  const char* p_;
  const char* end_;
  std::vector<Json> items_;
};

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
  {
    Json quick;
    if (QuickReader(text).document(quick)) return quick;
  }
  try {
    // From the bytes in memory: the library reads a stream one character at a time.
    return Json::parse(text.data(), text.data() + text.size());
  } catch (const Json::out_of_range& e) {
    throw DataError("malformed JSON: a number beyond the range of a double (" + withoutPrefix(e.what()) + ")");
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
