// Build profiles: builds/<name>.json in the assets.
//   {"name": "pins", "title": "Dartwheel",
//    "scenes": [{"name": "Dartwheel", "file": "scenes/pins/dartwheel.json"}],
//    "first": "Dartwheel"}
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/build_profile.h"
#include "platform/data/asset_source.h"
#include "platform/data/registry.h"

namespace engine {

// Reads builds/<name>.json. Throws DataError naming the file and the fault; a name that
// is not a plain word (letters, digits, '-', '_') is refused so it cannot reach outside
// the builds folder.
BuildProfile readBuildProfile(const AssetSource& assets, const std::string& name);
// Names of every build profile in the assets, sorted.
std::vector<std::string> listBuilds(const AssetSource& assets);
// Checks every build profile and every scene they list; one line per fault.
std::vector<std::string> validateBuilds(const ComponentRegistry& registry,
                                        std::shared_ptr<const AssetSource> assets);

// The same for the files under a folder.
BuildProfile readBuildProfile(const std::filesystem::path& assetRoot, const std::string& name);
std::vector<std::string> listBuilds(const std::filesystem::path& assetRoot);
std::vector<std::string> validateBuilds(const ComponentRegistry& registry,
                                        const std::filesystem::path& assetRoot);

}  // namespace engine
