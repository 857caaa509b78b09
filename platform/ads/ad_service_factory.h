// Picks the ad service for a run by name: "house" (the offline house ads, the default),
// "instant" (fills at once; the overlay still shows and closes) or "none" (never fills).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ads/ad_service.h"

namespace engine {

// Null for a name that is not one of adServiceModes().
std::unique_ptr<AdService> makeAdService(std::string_view mode, std::uint64_t seed);
const std::vector<std::string_view>& adServiceModes();

}  // namespace engine
