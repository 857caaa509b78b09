#include "game/arcade/bottle/game_manager_bottle.h"

#include "game/arcade/bottle/bottle_names.h"
#include "game/arcade/number_text.h"
#include "game/shared/game_shell.h"

namespace game {

using namespace bottle;

void GameManagerBottle::onStart() { freezeTime(*this); }

void GameManagerBottle::onUpdate() {
  if (ActualScore) ActualScore->setText(floatText(score));
}

void GameManagerBottle::StartGame1() {
  showPanels({HUD});
  hidePanels({StartMenu});
  runTime(*this);
}

void GameManagerBottle::Restart() {
  // Every press asks: the manager found here is the one of the scene being left, as the
  // load takes effect only after this handler returns.
  askAd(*this, kAdsManager, &BottleAdsManager::PlayRewardedAds3);
  reloadScene(*this, kSceneName);
}

}  // namespace game
