// Assets as files under a folder (the desktop backend).
#pragma once

#include <filesystem>

#include "platform/data/asset_source.h"

namespace engine {

class FileAssetSource final : public AssetSource {
 public:
  // Files under `root`; a file missing there is read from the first of `fallbacks` that
  // holds it (the program's own assets give a folder of scenes its font). Listings are
  // root's alone.
  explicit FileAssetSource(std::filesystem::path root, std::vector<std::filesystem::path> fallbacks = {});

  std::optional<std::string> read(const std::string& path) const override;
  bool exists(const std::string& path) const override;
  std::vector<std::string> list(const std::string& folder) const override;
  std::string where() const override { return root_.string(); }
  // Also refuses a path that leaves the folder through a link.
  std::string resolve(std::string_view relative) const override;

  const std::filesystem::path& root() const { return root_; }

 private:
  // The file on disk, or empty when no folder holds it.
  std::filesystem::path locate(const std::string& path) const;
  std::filesystem::path root_;
  std::vector<std::filesystem::path> fallbacks_;
};

}  // namespace engine
