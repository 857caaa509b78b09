// Where the program's own assets are, found from the program's place on disk so it runs
// from any working directory: installed, beside it in <bin>/../share/minigames; run from
// the build tree it was built in, the source tree's builds/ and scenes/ with the build
// tree's assets/ (what the build makes: the font, the hub's pictures).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct AssetLocation {
  std::filesystem::path root;                    // empty: none found
  std::vector<std::filesystem::path> fallbacks;  // read for files root lacks (the font, pictures)
  std::string searched;                          // where it looked, for messages
};

// `argv0` serves only where /proc/self/exe cannot be read.
AssetLocation findProgramAssets(const char* argv0);

// The program's own file.
std::filesystem::path programFile(const char* argv0);

}  // namespace engine
