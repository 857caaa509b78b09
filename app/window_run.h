// A run in a real window: the hub or one build, until the player quits.
#pragma once

#include <ostream>

#include "app/run_options.h"

namespace engine {

// `out` gets the end-of-run dumps (--dump-scene, --dump-store), `err` the messages.
int runWindowed(const RunOptions& options, std::ostream& out, std::ostream& err);

}  // namespace engine
