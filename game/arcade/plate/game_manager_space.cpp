/*
 * Runs the plate game's start, score display, end and restart, using the shared shell helpers for
 * panels, time and ads.
 */
#include "game/arcade/plate/game_manager_space.h"

#include "game/arcade/number_text.h"
#include "game/arcade/plate/plate_names.h"
#include "game/shared/game_shell.h"

namespace game {

using namespace plate;

void GameManagerSpace::onStart() { freezeTime(*this); }

void GameManagerSpace::onUpdate() {
  // Controls adds points straight to Score without touching the label, so the text is refreshed
  // here.
  if (ScoreText) ScoreText->setText(floatText(Score));
}

void GameManagerSpace::StartGameZestor() { startGame(*this, {MainMenuUI}, {HUD}); }

void GameManagerSpace::GameOver() {
  showPanels({GameOverUI});
  // Frozen time also stops scoring, because Controls ignores presses while the time scale is 0.
  freezeTime(*this);
}

void GameManagerSpace::Restart() {
  restartFirstPress(*this, kSceneName, Count, kAdsManager, &AdsManagerSpace::RewardedAdsPlay2);
}

}  // namespace game
