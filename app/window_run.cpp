#include "app/window_run.h"

namespace engine {

int runWindowed(const RunOptions&, std::ostream& err) {
  err << "the window is not part of this build yet; use --headless\n";
  return 2;
}

}  // namespace engine
