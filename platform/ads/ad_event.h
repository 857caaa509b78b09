// One request made of the interstitial ad service, as recorded for tests and run reports.
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct AdEvent {
  enum class Kind { Cache, HasCached, Show };
  Kind kind = Kind::Cache;
  std::string location;
  bool cached = false;  // the answer, for HasCached only

  bool operator==(const AdEvent&) const = default;
};

// "cache LOCATION", "cached? LOCATION yes|no" or "show LOCATION".
std::string toString(const AdEvent& event);

}  // namespace engine
