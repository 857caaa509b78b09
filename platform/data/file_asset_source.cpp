#include "platform/data/file_asset_source.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/data/registry.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// True when `full` lies inside `root`, comparing whole components ("assets2" is not
// inside "assets").
bool inside(const fs::path& root, const fs::path& full) {
  auto f = full.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++f)
    if (f == full.end() || *r != *f) return false;
  return true;
}

// The file under `root`, links followed, or empty when it is missing or leads outside.
fs::path fileUnder(const fs::path& root, const std::string& path) {
  std::error_code ec;
  fs::path base = fs::weakly_canonical(root, ec);
  if (ec) return {};
  fs::path full = fs::weakly_canonical(base / path, ec);
  if (ec || !inside(base, full) || !fs::is_regular_file(full, ec)) return {};
  return full;
}
}  // namespace

FileAssetSource::FileAssetSource(fs::path root, std::vector<fs::path> fallbacks)
    : root_(std::move(root)), fallbacks_(std::move(fallbacks)) {}

fs::path FileAssetSource::locate(const std::string& path) const {
  if (fs::path found = fileUnder(root_, path); !found.empty()) return found;
  for (const fs::path& f : fallbacks_)
    if (fs::path found = fileUnder(f, path); !found.empty()) return found;
  return {};
}

std::optional<std::string> FileAssetSource::read(const std::string& path) const {
  fs::path full = locate(path);
  if (full.empty()) return std::nullopt;
  std::ifstream in(full, std::ios::binary);
  if (!in) return std::nullopt;
  // In one read of the file's size where it can be told (a scene file can be large),
  // else in blocks; never character by character.
  std::error_code ec;
  auto size = fs::file_size(full, ec);
  if (!ec) {
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.gcount() == static_cast<std::streamsize>(bytes.size()) && in.peek() == std::char_traits<char>::eof())
      return bytes;
    in.clear();
    in.seekg(0);
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(bytes).str();
}

bool FileAssetSource::exists(const std::string& path) const { return !locate(path).empty(); }

std::vector<std::string> FileAssetSource::list(const std::string& folder) const {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(root_ / folder, ec))
    if (e.is_regular_file(ec)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

std::string FileAssetSource::resolve(std::string_view relative) const {
  std::string path = normalAssetPath(relative);
  std::error_code ec;
  fs::path base = fs::weakly_canonical(root_, ec);
  fs::path full = fs::weakly_canonical(base / path, ec);
  if (ec) throw DataError("asset path \"" + std::string(relative) + "\" cannot be resolved");
  if (!inside(base, full)) throw DataError("asset path \"" + std::string(relative) + "\" leaves the asset folder");
  return path;
}

}  // namespace engine
