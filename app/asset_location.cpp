#include "app/asset_location.h"

namespace engine {

namespace fs = std::filesystem;

fs::path programFile(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::canonical("/proc/self/exe", ec);
  if (ec) exe = fs::weakly_canonical(fs::absolute(argv0, ec), ec);
  return exe;
}

AssetLocation findProgramAssets(const char* argv0) {
  AssetLocation out;
  std::error_code ec;
  fs::path dir = programFile(argv0).parent_path();
  fs::path installed = (dir / MINIGAMES_INSTALLED_ASSETS).lexically_normal();
  out.searched = installed.string();
  if (fs::is_directory(installed / "builds", ec)) {
    out.root = installed;
    return out;
  }
  fs::path buildDir = fs::weakly_canonical(MINIGAMES_BUILD_PROGRAM_DIR, ec);
  out.searched += ", or, run from the build tree " + buildDir.parent_path().string() + ", the source tree " +
                  std::string(MINIGAMES_SOURCE_DIR);
  if (!ec && dir == buildDir && fs::is_directory(fs::path(MINIGAMES_SOURCE_DIR) / "builds", ec)) {
    out.root = MINIGAMES_SOURCE_DIR;
    out.fallbacks.push_back(MINIGAMES_BUILD_ASSETS);
  }
  return out;
}

}  // namespace engine
