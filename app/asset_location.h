// Where the program's own assets are, found from the program's place on disk so it runs
// from any working directory: installed, beside it in <bin>/../share/minigames; run from
// the build tree it was built in, the folders named by the build tree's note beside it
// (`build-tree-assets`: the source tree's builds/ and scenes/, then the build tree's
// assets/ with what the build makes, the hub's pictures). No path is compiled in, so two
// builds of the same sources in different folders give the same programs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct AssetLocation {
  std::filesystem::path root;                    // empty: none found
  std::vector<std::filesystem::path> fallbacks;  // read for files root lacks (the hub's pictures)
  std::string searched;                          // where it looked, for messages
};

// The note CMake writes beside the programs in the build tree: one folder a line, the
// asset root first, then its fallbacks; lines starting with '#' are comments.
inline constexpr const char* kBuildTreeNote = "build-tree-assets";

// `argv0` serves only where /proc/self/exe cannot be read.
AssetLocation findProgramAssets(const char* argv0);

// The program's own file.
std::filesystem::path programFile(const char* argv0);

}  // namespace engine
