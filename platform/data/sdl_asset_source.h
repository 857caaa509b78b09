// Assets read through SDL's RWops. On a phone SDL_RWFromFile opens a relative path inside
// the app's packed assets, so this is the phone's backend; on a desktop it reads files
// under a folder. Packed assets cannot be listed, so listings come from the index file
// kAssetIndex at the root (one path a line; the install writes it).
#pragma once

#include <mutex>
#include <optional>

#include "platform/data/asset_source.h"

namespace engine {

inline constexpr const char* kAssetIndex = "assets.list";

class SdlAssetSource final : public AssetSource {
 public:
  // `prefix` is put before every path: "" on a phone, "/usr/share/minigames/" on a desktop.
  explicit SdlAssetSource(std::string prefix = {});

  std::optional<std::string> read(const std::string& path) const override;
  bool exists(const std::string& path) const override;
  std::vector<std::string> list(const std::string& folder) const override;
  std::string where() const override { return prefix_.empty() ? "the app's assets" : prefix_; }

 private:
  std::string prefix_;
  mutable std::once_flag indexRead_;
  mutable std::vector<std::string> index_;  // sorted paths
};

}  // namespace engine
