#include "game/arcade/rider/game_manager_rider.h"

#include "game/arcade/rider/rider_names.h"
#include "game/shared/game_shell.h"

namespace game {

using namespace rider;

void GameManagerRider::onStart() { freezeTime(*this); }

void GameManagerRider::Play() { startGame(*this, {MainMenuUI}, {}); }

void GameManagerRider::Restart() {
  // The load takes effect after this handler, so the ad manager found is this scene's.
  reloadScene(*this, kSceneName);
  askAd(*this, kAdsManager, &AdsManagerRider::RewardedAdsPlay1);
}

}  // namespace game
