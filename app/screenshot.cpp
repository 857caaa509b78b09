/*
 * Refuses each request: explains through `error`, returns false, writes nothing.
 */
#include "app/screenshot.h"

namespace engine {

bool saveScreenshot(World&, const std::string&, std::string& error) {
  error = "screenshots are not part of this build yet";
  return false;
}

}  // namespace engine
