/*
 * Freezes time at the start and leaves the buttons to shared shell helpers: one swaps the panels,
 * the other takes Count along to tell the first restart press.
 */
#include "game/arcade/chaser/game_manager_fruit.h"

#include "game/arcade/chaser/chaser_names.h"
#include "game/shared/game_shell.h"

namespace game {

using namespace chaser;

void GameManagerFruit::onStart() { freezeTime(*this); }

void GameManagerFruit::StartGameZestor() { startGame(*this, {MainMenuUI}, {HUD, ControlsUI}); }

void GameManagerFruit::Restart() {
  restartFirstPress(*this, kSceneName, Count, kAdsManager, &AdsManager33::PlayRewardedAds1, kRestartAdLine);
}

}  // namespace game
