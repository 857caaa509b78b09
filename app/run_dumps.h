// What a run prints of its end state, headless or in a window: one 'object' line per
// active object and one 'store' line per key, each FRAME<TAB>KIND<TAB>..., so a window's
// session and its headless replay can be compared line for line.
#pragma once

#include <ostream>
#include <string>

#include "app/runtime/runtime.h"

namespace engine {

// One event a line: a text that holds a line break or a tab shows it escaped.
std::string oneLine(const std::string& text);
void printSceneDump(Runtime& runtime, std::ostream& out);
void printStoreDump(Runtime& runtime, std::ostream& out);

}  // namespace engine
