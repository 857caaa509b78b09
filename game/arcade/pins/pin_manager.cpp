/*
 * Runs the pin shooter's start, end and restart by handing its panels, scene name and ad calls to
 * the shared shell helpers. PinMovement triggers the end, buttons the rest.
 */
#include "game/arcade/pins/pin_manager.h"

#include "game/arcade/pins/pins_names.h"
#include "game/shared/ad_managers.h"
#include "game/shared/game_shell.h"

namespace game {

using namespace pins;

void PinManager::onStart() { freezeTime(*this); }

void PinManager::StartGame() { startGame(*this, {MainMenuUI}, {HUD, ControlsUI}); }

void PinManager::EndGame() {
  endGame(*this, GameOverUI, kAdsManager, &PinAdsManager::RewardedAdsPlay3);
}

void PinManager::Restart() {
  restartFirstPress(*this, kSceneName, Count, kAdsManager, &PinAdsManager::RewardedAdsPlay2);
}

}  // namespace game
