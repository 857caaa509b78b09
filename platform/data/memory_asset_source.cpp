/*
 * Serves files from a sorted map of path to bytes; `put` normalises the paths it stores, while
 * `read` and `list` use theirs as given.
 */
#include "platform/data/memory_asset_source.h"

namespace engine {

MemoryAssetSource::MemoryAssetSource(std::map<std::string, std::string> files) {
  for (auto& [path, bytes] : files) put(path, std::move(bytes));
}

void MemoryAssetSource::put(const std::string& path, std::string bytes) {
  files_[normalAssetPath(path)] = std::move(bytes);
}

std::optional<std::string> MemoryAssetSource::read(const std::string& path) const {
  auto it = files_.find(path);
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> MemoryAssetSource::list(const std::string& folder) const {
  std::vector<std::string> out;
  std::string prefix = folder + "/";
  // Keys with one prefix are adjacent in the sorted map: for "scenes", "scenes/a.json" gives
  // "a.json" and "scenes/x/b.json" is skipped.
  for (auto it = files_.lower_bound(prefix); it != files_.end() && it->first.rfind(prefix, 0) == 0; ++it)
    if (it->first.find('/', prefix.size()) == std::string::npos) out.push_back(it->first.substr(prefix.size()));
  return out;
}

}  // namespace engine
