/*
 * Opens the flip runner with time frozen, then leaves starting and restarting to the shared shell
 * helpers, giving them its panels, scene name and ad call.
 */
#include "game/arcade/flip/game_manager1.h"

#include "game/arcade/flip/flip_names.h"
#include "game/shared/game_shell.h"

namespace game {

using namespace flip;

void GameManager1::onStart() { freezeTime(*this); }

void GameManager1::StartGameZestor() { startGame(*this, {MainMenuUI}, {HUD, ControlsUI}); }

void GameManager1::Restart() {
  restartFirstPress(*this, kSceneName, Count, kAdsManager, &AdsManager1::PlayRewardedAds1, kRestartAdLine);
}

}  // namespace game
