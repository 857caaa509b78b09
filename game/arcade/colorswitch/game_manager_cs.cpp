#include "game/arcade/colorswitch/game_manager_cs.h"

#include "game/arcade/colorswitch/colorswitch_names.h"
#include "game/shared/game_shell.h"

namespace game {

using namespace colorswitch;

void GameManagerCS::onStart() { freezeTime(*this); }

void GameManagerCS::Play() {
  hidePanels({MainMenuUI});
  runTime(*this);
}

void GameManagerCS::GameOver() {
  showPanels({GameOverUI});
  freezeTime(*this);
  askAd(*this, kAdsManager, &AdsManagerCS::PlayRewardedAds1);
}

void GameManagerCS::Restart() {
  // The reload happens after this handler, so the ad manager found here is this scene's.
  reloadActiveScene(*this);
  askAd(*this, kAdsManager, &AdsManagerCS::PlayRewardedAds3);
}

}  // namespace game
