// The one body behind every ad placement manager class. A manager caches its ad
// locations before its first frame, in a fixed order; each of its show operations asks
// the ad service whether an ad is ready at one location and shows it if so. It never
// caches again, waits, retries or reports: what is cached is the service's business.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/shared/ad_locations.h"
#include "platform/core/component.h"

namespace game {

// What the managers cache, in order ("Level Complete" always first).
inline constexpr std::array<std::string_view, 2> kCacheLevelCompleteDefault = {kAdLevelComplete,
                                                                               kAdDefault};
inline constexpr std::array<std::string_view, 3> kCacheLevelCompleteGameOverDefault = {
    kAdLevelComplete, kAdGameOver, kAdDefault};

class AdPlacementManager : public engine::Component {
 public:
  void onStart() override;

 protected:
  // `cacheOrder` must outlive the component (one of the constants above).
  explicit AdPlacementManager(std::span<const std::string_view> cacheOrder)
      : cacheOrder_(cacheOrder) {}
  // Shows the interstitial ready at `location`; nothing if none is.
  void showIfCached(std::string_view location);
  // Writes the debug line first, whether or not an ad is then shown.
  void logThenShowIfCached(std::string_view line, std::string_view location);

 private:
  std::span<const std::string_view> cacheOrder_;
};

}  // namespace game
