/*
 * Reduces an asset path to one normal spelling by walking its '/'-separated parts, which is also
 * what AssetSource::resolve does unless a backend overrides it.
 */
#include "platform/data/asset_source.h"

#include "platform/data/registry.h"

namespace engine {

std::string normalAssetPath(std::string_view relative) {
  std::string text(relative);
  if (text.empty()) throw DataError("empty asset path");
  if (text.front() == '/')
    throw DataError("asset path \"" + text + "\" must be relative to the asset folder");
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('/', start);
    if (end == std::string::npos) end = text.size();
    std::string part = text.substr(start, end - start);
    if (part == "..") {
      // Checked at each step, not on the final result: "a/../../b" pops "a", then is refused at
      // the second "..".
      if (parts.empty()) throw DataError("asset path \"" + text + "\" leaves the asset folder");
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  // Paths such as "." or "a/.." end here with no parts left.
  if (parts.empty()) throw DataError("asset path \"" + text + "\" names the asset folder itself");
  std::string out;
  for (auto& p : parts) out += (out.empty() ? "" : "/") + p;
  return out;
}

std::string AssetSource::resolve(std::string_view relative) const { return normalAssetPath(relative); }

}  // namespace engine
