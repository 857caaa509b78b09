/*
 * Builds a HouseAdService for each known mode; the modes differ only in the settings passed to it.
 */
#include "platform/ads/ad_service_factory.h"

#include "platform/ads/house_ad_service.h"

namespace engine {

std::unique_ptr<AdService> makeAdService(std::string_view mode, std::uint64_t seed,
                                         const AdTuning& tuning) {
  HouseAdSettings settings;
  settings.seed = seed;
  if (mode == "house") {
    // An unset tuning value falls back to the default already held in settings.
    settings.fetchSeconds = tuning.fetchSeconds.value_or(settings.fetchSeconds);
    settings.fillRate = tuning.fillRate.value_or(settings.fillRate);
    settings.minIntervalSeconds = tuning.minIntervalSeconds.value_or(settings.minIntervalSeconds);
    return std::make_unique<HouseAdService>(settings);
  }
  // "house" has returned by now, so these zeros apply to the other modes only.
  settings.showDelaySeconds = 0;
  settings.minIntervalSeconds = 0;
  if (mode == "instant") {
    settings.refetchAfterShow = true;
    // With no fetch time and a full fill rate, a location is ready before cache returns.
    settings.fetchSeconds = 0;
    settings.fillRate = 1;
    return std::make_unique<HouseAdService>(settings);
  }
  if (mode == "none") {
    // No roll is below zero, so every fetch ends without an ad.
    settings.fillRate = 0;
    return std::make_unique<HouseAdService>(settings);
  }
  return nullptr;
}

const std::vector<std::string_view>& adServiceModes() {
  static const std::vector<std::string_view> modes = {"house", "instant", "none"};
  return modes;
}

}  // namespace engine
