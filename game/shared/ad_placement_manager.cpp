/*
 * Asks the ad service to cache each listed location once at start, then shows an ad on request
 * only where the service reports one cached.
 */
#include "game/shared/ad_placement_manager.h"

#include "platform/core/world.h"

namespace game {

void AdPlacementManager::onStart() {
  for (std::string_view location : cacheOrder_) world().ads().cache(location);
}

void AdPlacementManager::showIfCached(std::string_view location) {
  engine::AdService& ads = world().ads();
  if (ads.hasCached(location)) ads.show(location);
}

void AdPlacementManager::logThenShowIfCached(std::string_view line, std::string_view location) {
  world().log().info(line);
  showIfCached(location);
}

}  // namespace game
