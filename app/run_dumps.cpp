/*
 * Writes the end state as tab-separated lines, each stamped with the current frame count, with
 * numbers and label text first put into one fixed textual form.
 */
#include "app/run_dumps.h"

#include <cstdio>

namespace engine {

namespace {

// Six significant digits: 0.1f prints as 0.1, 1234567 as 1.23457e+06.
std::string number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v == 0 ? 0.0f : v);  // no "-0"
  return buf;
}

}  // namespace

std::string oneLine(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else out += c;
  }
  return out;
}

void printSceneDump(Runtime& rt, std::ostream& out) {
  long frame = rt.world().time().frameCount();
  for (auto& v : rt.sceneView()) {
    out << frame << "\tobject\t" << v.path << "\t" << number(v.position.x) << " " << number(v.position.y) << " "
        << number(v.position.z);
    // Last and optional, so an object without text keeps its other columns in place.
    if (v.text) out << "\t" << oneLine(*v.text);
    out << "\n";
  }
}

void printStoreDump(Runtime& rt, std::ostream& out) {
  long frame = rt.world().time().frameCount();
  for (auto& [k, v] : rt.store().snapshot()) out << frame << "\tstore\t" << k << "=" << v << "\n";
}

}  // namespace engine
