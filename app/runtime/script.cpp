#include "app/runtime/script.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "app/runtime/runtime.h"

namespace engine {

namespace {

// A finite decimal number: "nan" or "inf" would never fall due (the run would not end)
// or would put the pointer nowhere.
bool parseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(out);
}

// A number a pointer position or slider value can hold: beyond float range it would turn
// infinite on the way in.
// Empty when the text is such a number, else why not.
std::string parseFloat(const std::string& s, float& out) {
  double d;
  if (!parseNumber(s, d)) return "\"" + s + "\" is not a number";
  if (std::fabs(d) > std::numeric_limits<float>::max()) return "\"" + s + "\" is beyond the float range";
  out = static_cast<float>(d);
  return {};
}

// Splits a line into words; "double quotes" hold a word with blanks ("Main Camera").
// False when a quote is left open.
bool splitWords(const std::string& line, std::vector<std::string>& words) {
  std::size_t i = 0;
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    std::string word;
    if (line[i] == '"') {
      std::size_t close = line.find('"', i + 1);
      if (close == std::string::npos) return false;
      word = line.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return true;
}

// Far beyond any run, yet safe to turn into a frame count.
constexpr double kLastFrame = 1e15;

struct Arity {
  int least, most;
};
// Verb -> how many arguments it takes; -1 for an unknown verb.
Arity arity(const std::string& verb) {
  if (verb == "down" || verb == "move") return {2, 3};
  if (verb == "tap" || verb == "slide") return {2, 2};
  if (verb == "wheel") return {3, 3};
  if (verb == "click" || verb == "press" || verb == "release" || verb == "hold" || verb == "let" ||
      verb == "key" || verb == "keyup")
    return {1, 1};
  if (verb == "up") return {0, 3};
  if (verb == "quit" || verb == "back" || verb == "pause") return {0, 0};
  return {-1, -1};
}

std::string takes(Arity a) {
  if (a.least == a.most) return std::to_string(a.least) + " argument(s)";
  return std::to_string(a.least) + " to " + std::to_string(a.most) + " arguments";
}

// A finger number: a whole number from 0, small enough to stay an id.
bool parseFinger(const std::string& s, int& out) {
  double d;
  if (!parseNumber(s, d) || d < 0 || d > 1000 || d != std::floor(d)) return false;
  out = static_cast<int>(d);
  return true;
}

}  // namespace

Script Script::parse(const std::string& text, std::vector<std::string>& errors) {
  Script s;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    auto bad = [&](const std::string& why) { errors.push_back("script line " + std::to_string(n) + ": " + why); };
    std::size_t firstChar = line.find_first_not_of(" \t\r");
    if (firstChar == std::string::npos || line[firstChar] == '#') continue;
    std::vector<std::string> w;
    if (!splitWords(line, w)) {
      bad("a quote is not closed");
      continue;
    }
    if (w.empty() || w[0].empty()) {
      bad("a line must start with a time in seconds or a frame like f90");
      continue;
    }
    ScriptCommand c;
    c.line = n;
    if (w[0][0] == 'f') {
      double f;
      if (!parseNumber(w[0].substr(1), f) || f < 0 || f > kLastFrame) {
        bad("\"" + w[0] + "\" is not a frame like f90");
        continue;
      }
      c.atFrame = true;
      c.at = f;
    } else if (!parseNumber(w[0], c.at) || c.at < 0) {
      bad("\"" + w[0] + "\" is not a time in seconds or a frame like f90");
      continue;
    }
    if (w.size() < 2) {
      bad("a command is missing");
      continue;
    }
    c.verb = w[1];
    c.args.assign(w.begin() + 2, w.end());
    Arity want = arity(c.verb);
    if (want.least < 0) {
      bad("unknown command \"" + c.verb + "\"");
      continue;
    }
    int given = static_cast<int>(c.args.size());
    if (given < want.least || given > want.most) {
      bad("\"" + c.verb + "\" takes " + takes(want));
      continue;
    }
    if (c.verb == "up" && given == 2) {
      bad("\"up\" takes a finger, or a finger and where it lifts (F X Y)");
      continue;
    }
    int finger;
    bool fingered = (c.verb == "down" || c.verb == "move") ? given == 3 : c.verb == "up" && given >= 1;
    const std::string fingerText = !fingered ? "" : c.verb == "up" ? c.args.front() : c.args.back();
    if (fingered && !parseFinger(fingerText, finger)) {
      bad("\"" + fingerText + "\" is not a finger (0, 1, 2, ...)");
      continue;
    }
    s.commands_.push_back(std::move(c));
  }
  // Stable: commands due at the same moment keep their written order.
  std::stable_sort(s.commands_.begin(), s.commands_.end(), [](const ScriptCommand& a, const ScriptCommand& b) {
    return a.atFrame == b.atFrame ? a.at < b.at : a.atFrame < b.atFrame;
  });
  return s;
}

bool Script::runDue(Runtime& rt, long frame, double t) {
  constexpr double kEps = 1e-6;
  bool goOn = true;
  // Frame-timed and time-timed commands are interleaved by when they fall due.
  std::vector<ScriptCommand*> due;
  for (auto& c : commands_) {
    if (c.verb.empty()) continue;
    bool ready = c.atFrame ? static_cast<long>(c.at) <= frame : c.at <= t + kEps;
    if (ready) due.push_back(&c);
  }
  std::stable_sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->line < b->line; });
  for (ScriptCommand* c : due) {
    std::string error;
    auto num = [&](std::size_t i, float& out) {
      error = parseFloat(c->args[i], out);
      return error.empty();
    };
    World& w = rt.world();
    float x = 0, y = 0;
    bool ok = true;
    int finger = 0;
    if (c->verb == "down" || c->verb == "move") {
      if (c->args.size() == 3) parseFinger(c->args[2], finger);
    } else if (c->verb == "up" && !c->args.empty()) {
      parseFinger(c->args[0], finger);
    }
    if (c->verb == "tap" || c->verb == "down" || c->verb == "move") {
      ok = num(0, x) && num(1, y);
      if (ok && c->verb == "tap") rt.tap({x, y});
      if (ok && c->verb == "down") w.input().queue({InputEvent::Kind::PointerDown, {x, y}, {}, finger});
      if (ok && c->verb == "move") w.input().queue({InputEvent::Kind::PointerMove, {x, y}, {}, finger});
    } else if (c->verb == "wheel") {
      float notches = 0;
      ok = num(0, x) && num(1, y) && num(2, notches);
      if (ok) {
        InputEvent e{InputEvent::Kind::Wheel, {x, y}, {}, 0};
        e.notches = notches;
        w.input().queue(std::move(e));
      }
    } else if (c->verb == "up") {
      // Where it lifts: given (a recording's off-screen release when the window lost
      // focus, say), else where the finger last was.
      Vec2 at = rt.fingerPosition(finger);
      if (c->args.size() == 3) ok = num(1, at.x) && num(2, at.y);
      if (ok) w.input().queue({InputEvent::Kind::PointerUp, at, {}, finger});
    } else if (c->verb == "click") {
      ok = rt.click(c->args[0], error);
    } else if (c->verb == "hold") {
      ok = rt.hold(c->args[0], error);
    } else if (c->verb == "let") {
      ok = rt.let(c->args[0], error);
    } else if (c->verb == "press") {
      w.input().queue({InputEvent::Kind::ButtonDown, {}, c->args[0]});
    } else if (c->verb == "release") {
      w.input().queue({InputEvent::Kind::ButtonUp, {}, c->args[0]});
    } else if (c->verb == "key" || c->verb == "keyup") {
      ok = queueKey(w.input(), c->args[0], c->verb == "key");
      if (!ok) error = "no key \"" + c->args[0] + "\" (Space, Enter, Left, Right, Up, Down, P)";
    } else if (c->verb == "slide") {
      ok = num(1, x) && rt.slide(c->args[0], x, error);
    } else if (c->verb == "quit") {
      goOn = false;
    } else if (c->verb == "back") {
      if (rt.back()) goOn = false;  // back in the hub leaves the application
    } else if (c->verb == "pause") {
      rt.pause();  // as the window does on losing focus; refused as it would be there
    }
    if (!ok) rt.record("error", "script line " + std::to_string(c->line) + ": " + c->verb + ": " + error, frame);
    c->verb.clear();  // done
    ++next_;
  }
  return goOn;
}

}  // namespace engine
