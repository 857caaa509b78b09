/*
 * Looks for a folder holding builds/: the installed one first, then the folders listed in the note
 * beside the program; when neither has it, root stays empty and searched says where it looked.
 */
#include "app/asset_location.h"

#include <sstream>

#include "platform/data/file_asset_source.h"

namespace engine {

namespace fs = std::filesystem;

fs::path programFile(const char* argv0) {
  std::error_code ec;
  // canonical follows symbolic links, so a link in another folder still leads to the real
  // program's neighbours.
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
  std::istringstream note(FileAssetSource(dir).read(kBuildTreeNote).value_or(""));
  std::vector<fs::path> folders;
  for (std::string line; std::getline(note, line);)
    if (!line.empty() && line[0] != '#') folders.emplace_back(line);
  if (folders.empty()) return out;
  out.searched += ", or, as " + (dir / kBuildTreeNote).string() + " says, " + folders[0].string();
  if (fs::is_directory(folders[0] / "builds", ec)) {
    out.root = folders[0];
    // With note lines A, B and C the root is A and the fallbacks are B and C.
    out.fallbacks.assign(folders.begin() + 1, folders.end());
  }
  return out;
}

}  // namespace engine
