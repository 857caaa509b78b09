/*
 * Runs the shooter's start, level-complete and restart steps, with TotalCount raised from outside
 * by dying enemies.
 */
#include "game/arcade/turret/game_manager2.h"

#include "game/arcade/turret/turret_names.h"
#include "game/shared/game_shell.h"

namespace game {

using namespace turret;

void GameManager2::onStart() { freezeTime(*this); }

void GameManager2::onUpdate() {
  // True on every frame while the total stays at 2, so the panel is shown repeatedly.
  if (TotalCount == KILLS_FOR_LEVEL) showPanels({LevelComplete});
}

void GameManager2::StartGameZestor() { startGame(*this, {MainMenuUI}, {HUD}); }

void GameManager2::Restart() {
  restartFirstPress(*this, kSceneName, Count, kAdsManager, &AdsManager2::PlayRewardedAds1, kRestartAdLine);
}

}  // namespace game
