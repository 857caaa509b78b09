// Picks the ad service for a run by name: "house" (the offline house ads, the default),
// "instant" (fills at once; the overlay still shows and closes) or "none" (never fills).
// "instant" and "none" are exact for tests: no beat before the overlay, no interval between
// ads, and "instant" refills a location the moment its ad is shown.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ads/ad_service.h"

namespace engine {

// Settings of the house ads a run may change; unset keeps the default. Only "house" uses them.
struct AdTuning {
  std::optional<float> fetchSeconds;
  std::optional<float> fillRate;
  std::optional<float> minIntervalSeconds;
};

// Null for a name that is not one of adServiceModes().
std::unique_ptr<AdService> makeAdService(std::string_view mode, std::uint64_t seed,
                                         const AdTuning& tuning = {});
const std::vector<std::string_view>& adServiceModes();

}  // namespace engine
