// A run without a window: fixed 1/60 s frames, scripted input, events on stdout.
#pragma once

#include <ostream>

#include "app/run_options.h"

namespace engine {

// Returns the process exit code.
int runHeadless(const RunOptions& options, std::ostream& out, std::ostream& err);

}  // namespace engine
