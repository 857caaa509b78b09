// Assets held in memory: what a test writes, read as the engine reads files.
#pragma once

#include <map>

#include "platform/data/asset_source.h"

namespace engine {

class MemoryAssetSource final : public AssetSource {
 public:
  MemoryAssetSource() = default;
  explicit MemoryAssetSource(std::map<std::string, std::string> files);

  // Adds or replaces a file; `path` as the source names it ("scenes/a.json").
  void put(const std::string& path, std::string bytes);

  std::optional<std::string> read(const std::string& path) const override;
  bool exists(const std::string& path) const override { return files_.count(path) > 0; }
  std::vector<std::string> list(const std::string& folder) const override;
  std::string where() const override { return "memory"; }

 private:
  std::map<std::string, std::string> files_;
};

}  // namespace engine
