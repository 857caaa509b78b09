// A PNG of what the screen shows now; works without a display.
#pragma once

#include <string>

namespace engine {

class World;

bool saveScreenshot(World& world, const std::string& pngPath, std::string& error);

}  // namespace engine
