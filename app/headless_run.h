// A run without a window: fixed 1/60 s frames, scripted input, events on stdout.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "app/run_options.h"

namespace engine {

// Returns the process exit code.
int runHeadless(const RunOptions& options, std::ostream& out, std::ostream& err);

// When the script is a recording, takes what its header says the session started from
// (build, scene, seed, ads, the store) for every option `given` says the command line did
// not set. False, with the reasons on `err`, for a header that cannot be read.
bool applyRecordingHeader(RunOptions& options, const std::function<bool(const std::string&)>& given,
                          std::ostream& err);

}  // namespace engine
