/*
 * Turns a session's starting state and inputs into script text, and reads the starting state back
 * out of such text. formatHeader and readHeader are two halves of one format, so a name or layout
 * changed in one must change in the other. SessionRecorder begins its text with the header and
 * appends a line per input or command; takeNew then hands the text out piece by piece, the header
 * with the first piece.
 */
#include "app/runtime/recording.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace engine {

namespace {

constexpr const char* kTitle = "# minigames recording";

// Exact for every float: a replayed position is the recorded one to the bit.
std::string number(float v) {
  char buffer[32];
  // Nine significant digits bring a finite float back through strtof: 0.1f is written 0.100000001.
  // Negative zero equals 0 as well, so it is written as plain 0.
  std::snprintf(buffer, sizeof buffer, "%.9g", v == 0 ? 0.0f : v);
  return buffer;
}

std::string escapeKey(const std::string& key) {
  std::string out;
  // Unsigned, so byte 0xC3 prints as %C3; a negative char would widen to FFFFFFC3 and be cut short
  // by the buffer.
  for (unsigned char c : key) {
    if (c <= ' ' || c == '%' || c == '"' || c >= 0x7f) {
      char buffer[4];
      std::snprintf(buffer, sizeof buffer, "%%%02X", c);
      out += buffer;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// On failure `out` may hold part of the key, so the caller must drop it.
bool unescapeKey(const std::string& text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must be there: in "a%2" the index i + 2 is 3, the size, and the key is refused.
    if (i + 2 >= text.size()) return false;
    char* end = nullptr;
    std::string hex = text.substr(i + 1, 2);
    long c = std::strtol(hex.c_str(), &end, 16);
    // strtol stops at the first character that is no hex digit, so "%4G" fails here.
    if (hex.size() != 2 || end != hex.c_str() + 2) return false;
    out += static_cast<char>(c);
    i += 2;
  }
  return true;
}

bool parseInt(const std::string& s, long long& out) {
  // strtoll would stop at once on empty text, which the end test below would take for a complete
  // number 0.
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtoll(s.c_str(), &end, 10);
  return end == s.c_str() + s.size();
}

bool parseFloat(const std::string& s, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return end == s.c_str() + s.size();
}

}  // namespace

std::string formatHeader(const RecordingHeader& h) {
  std::string out = std::string(kTitle) + "\n";
  auto put = [&](const std::string& name, const std::string& value) { out += "#! " + name + " " + value + "\n"; };
  // An empty field gets no line, and readHeader then leaves that field at its default.
  if (!h.version.empty()) put("version", h.version);
  put("build", h.build);
  if (!h.scene.empty()) put("scene", h.scene);
  put("seed", std::to_string(h.seed));
  if (!h.ads.empty()) put("ads", h.ads);
  if (h.adTuning.fetchSeconds) put("ad-delay", number(*h.adTuning.fetchSeconds));
  if (h.adTuning.fillRate) put("ad-fill", number(*h.adTuning.fillRate));
  if (h.adTuning.minIntervalSeconds) put("ad-interval", number(*h.adTuning.minIntervalSeconds));
  for (const auto& [key, value] : h.store) put("store", std::to_string(value) + " " + escapeKey(key));
  return out;
}

RecordingHeader readHeader(const std::string& text, std::vector<std::string>& errors) {
  RecordingHeader h;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    // getline keeps the '\r' of a CRLF file, and with it the title would not match.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (n == 1) {
      if (line != kTitle) return h;  // a plain script
      h.present = true;
      continue;
    }
    if (line.rfind("#! ", 0) != 0) continue;
    std::string rest = line.substr(3);
    std::size_t blank = rest.find(' ');
    std::string name = rest.substr(0, blank);
    // A line without a value has no blank: the whole rest is the name and the value is empty.
    std::string value = blank == std::string::npos ? "" : rest.substr(blank + 1);
    auto bad = [&](const std::string& why) {
      errors.push_back("recording line " + std::to_string(n) + ": " + why);
    };
    long long i = 0;
    float f = 0;
    if (name == "version") {
      h.version = value;
    } else if (name == "build") {
      h.build = value;
    } else if (name == "scene") {
      h.scene = value;
    } else if (name == "seed") {
      if (!parseInt(value, i) || i < 0) bad("\"" + value + "\" is not a seed");
      else h.seed = static_cast<std::uint64_t>(i);
    } else if (name == "ads") {
      h.ads = value;
    } else if (name == "ad-delay" || name == "ad-fill" || name == "ad-interval") {
      if (!parseFloat(value, f)) {
        bad("\"" + value + "\" is not a number");
        continue;
      }
      if (name == "ad-delay") h.adTuning.fetchSeconds = f;
      if (name == "ad-fill") h.adTuning.fillRate = f;
      if (name == "ad-interval") h.adTuning.minIntervalSeconds = f;
    } else if (name == "store") {
      std::size_t space = value.find(' ');
      std::string key;
      // The order matters: the blank must be found before the text is split at it, and `i` parsed
      // before its range is tested. "12 high%20score" gives 12 and "high score".
      if (space == std::string::npos || !parseInt(value.substr(0, space), i) || i < INT32_MIN || i > INT32_MAX ||
          !unescapeKey(value.substr(space + 1), key)) {
        bad("a store line is VALUE KEY");
        continue;
      }
      // When a key comes twice, the later line wins.
      h.store[key] = static_cast<int>(i);
    } else {
      bad("unknown header \"" + name + "\"");
    }
  }
  return h;
}

SessionRecorder::SessionRecorder(const RecordingHeader& header) : text_(formatHeader(header)) {}

void SessionRecorder::line(long frame, const std::string& rest) {
  text_ += "f" + std::to_string(frame) + " " + rest + "\n";
}

void SessionRecorder::input(long frame, const InputEvent& e) {
  const std::string at = number(e.position.x) + " " + number(e.position.y);
  const std::string finger = std::to_string(e.pointer);
  switch (e.kind) {
    case InputEvent::Kind::PointerDown:
      line(frame, "down " + at + " " + finger);
      break;
    case InputEvent::Kind::PointerMove:
      line(frame, "move " + at + " " + finger);
      break;
    case InputEvent::Kind::PointerUp:
      // The finger comes first here, unlike down and move, because the script reader takes the
      // first argument of "up" as the finger.
      line(frame, "up " + finger + " " + at);
      break;
    case InputEvent::Kind::Wheel:
      line(frame, "wheel " + at + " " + number(e.notches));
      break;
    case InputEvent::Kind::ButtonDown:
      // Quotes keep a button name with blanks one word for the script reader.
      line(frame, "press \"" + e.button + "\"");
      break;
    case InputEvent::Kind::ButtonUp:
      line(frame, "release \"" + e.button + "\"");
      break;
  }
}

void SessionRecorder::command(long frame, std::string_view verb) { line(frame, std::string(verb)); }

std::string SessionRecorder::takeNew() {
  // The text only grows, so the offset stays valid; with nothing new this is an empty string.
  std::string out = text_.substr(taken_);
  taken_ = text_.size();
  return out;
}

}  // namespace engine
