// AssetSource: the one way the engine reads its assets (build profiles, scene files,
// pictures, the font, sounds). Paths are relative to the assets' root and written with
// '/' ("scenes/pins/dartwheel.json"). Backends: files under a folder (desktop), SDL's
// RWops (on a phone, the files packed in the app), and memory (tests).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetSource {
 public:
  virtual ~AssetSource() = default;
  // The file's bytes; nullopt when there is no such file or it cannot be read.
  virtual std::optional<std::string> read(const std::string& path) const = 0;
  virtual bool exists(const std::string& path) const = 0;
  // Names of the files directly in `folder` ("builds"), sorted; empty when there is none.
  virtual std::vector<std::string> list(const std::string& folder) const = 0;
  // Where the assets are, for messages: a folder, "memory", ...
  virtual std::string where() const = 0;
  // A path written in a scene or build file, as this source names it. Throws DataError
  // when it is empty, absolute or leaves the assets; a backend may refuse more.
  virtual std::string resolve(std::string_view relative) const;
};

// "a/./b//c" -> "a/b/c"; throws DataError for an empty or absolute path or one whose
// ".." climbs above the root.
std::string normalAssetPath(std::string_view relative);

// A file inside the assets, resolved when the scene is read; `source` reads it.
struct AssetPath {
  std::string relative;  // as the source names it
  std::shared_ptr<const AssetSource> source;
  bool empty() const { return relative.empty(); }
  std::optional<std::string> read() const {
    return source ? source->read(relative) : std::nullopt;
  }
  bool operator==(const AssetPath& o) const { return relative == o.relative && source == o.source; }
};

}  // namespace engine
