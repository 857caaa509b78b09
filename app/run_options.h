// What the command line asks of one run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/ad_service_factory.h"
#include "platform/data/asset_source.h"

namespace engine {

struct RunOptions {
  std::filesystem::path assets;
  std::shared_ptr<const AssetSource> assetSource;  // reads every asset; null: files under `assets`
  std::string build;
  std::string scene;
  bool headless = false;
  long frames = -1;    // negative: not given
  double seconds = -1;  // negative: not given
  std::uint64_t seed = 1;
  std::string dataDir;
  std::string ads = "house";
  AdTuning adTuning;
  std::string script;
  bool dumpStore = false;
  bool dumpScene = false;
  std::string screenshot;
  double screenshotAt = 1.0;
  int screenshotWidth = 0;  // 0: the screen's own 720
  bool fullscreen = false;
  bool stats = false;
  // A recording replayed: the store's contents it started from.
  std::optional<std::map<std::string, int>> startStore;
  std::string record;  // window: write the session here as a headless script
};

}  // namespace engine
