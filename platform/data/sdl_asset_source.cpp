/*
 * Reads whole assets through SDL's RWops and answers folder listings from an index of paths. Reads
 * and existence tests open prefix_ plus the path afresh, while the first list() call loads the
 * index through read() and keeps it for the object's life. A missing index gives empty listings,
 * not an error.
 */
#include "platform/data/sdl_asset_source.h"

#include <SDL.h>

#include <algorithm>
#include <sstream>

namespace engine {

SdlAssetSource::SdlAssetSource(std::string prefix) : prefix_(std::move(prefix)) {}

std::optional<std::string> SdlAssetSource::read(const std::string& path) const {
  SDL_RWops* rw = SDL_RWFromFile((prefix_ + path).c_str(), "rb");
  if (!rw) return std::nullopt;
  std::string bytes;
  Sint64 size = SDL_RWsize(rw);
  // A negative size means unknown: nothing is reserved and the length check after the loop is
  // skipped.
  if (size > 0) bytes.reserve(static_cast<std::size_t>(size));
  char chunk[16384];
  std::size_t got;
  while ((got = SDL_RWread(rw, chunk, 1, sizeof chunk)) > 0) bytes.append(chunk, got);
  SDL_RWclose(rw);
  if (size >= 0 && static_cast<Sint64>(bytes.size()) != size) return std::nullopt;  // cut short
  return bytes;
}

bool SdlAssetSource::exists(const std::string& path) const {
  SDL_RWops* rw = SDL_RWFromFile((prefix_ + path).c_str(), "rb");
  if (!rw) return false;
  SDL_RWclose(rw);
  return true;
}

std::vector<std::string> SdlAssetSource::list(const std::string& folder) const {
  std::call_once(indexRead_, [this] {
    std::istringstream lines(read(kAssetIndex).value_or(""));
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) index_.push_back(line);
    }
    std::sort(index_.begin(), index_.end());
  });
  std::vector<std::string> out;
  std::string prefix = folder + "/";
  // Sorting puts a folder's paths side by side, so the walk stops at the first mismatch. For
  // "scenes", "scenes/a.json" gives "a.json" and "scenes/old/b.json" is skipped.
  for (auto it = std::lower_bound(index_.begin(), index_.end(), prefix);
       it != index_.end() && it->rfind(prefix, 0) == 0; ++it)
    if (it->find('/', prefix.size()) == std::string::npos) out.push_back(it->substr(prefix.size()));
  return out;
}

}  // namespace engine
