// A run in a real window: the hub or one build, until the player quits.
#pragma once

#include <ostream>

#include "app/run_options.h"

namespace engine {

int runWindowed(const RunOptions& options, std::ostream& err);

}  // namespace engine
