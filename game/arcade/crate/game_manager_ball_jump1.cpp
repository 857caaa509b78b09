#include "game/arcade/crate/game_manager_ball_jump1.h"

#include <algorithm>
#include <cmath>

#include "game/arcade/crate/crate_names.h"
#include "game/arcade/number_text.h"
#include "game/shared/game_shell.h"
#include "platform/core/world.h"

namespace game {

using namespace crate;

void GameManagerBallJump1::onStart() {
  freezeTime(*this);
  // Counted from this game's start, not from the program's: a new game starts at 0.
  clockStart = world().time().time();
}

float GameManagerBallJump1::gameClock() const {
  return static_cast<float>(world().time().time() - clockStart);
}

void GameManagerBallJump1::onUpdate() {
  // The clock is a sum of frame steps; its rounding noise (3 s reads 3.0000002) must not
  // tip a whole score over to the next number.
  constexpr float kNoise = 1e-4f;
  float score = std::max(0.0f, std::ceil(SCORE_PER_SECOND * gameClock() - kNoise));  // never "-0"
  if (p) p->setText(floatText(score));
}

void GameManagerBallJump1::StartGameZestor() { startGame(*this, {MainMenuUI}, {HUD}); }

void GameManagerBallJump1::GameOver() {
  showPanels({GameOverUI});
  askAd(*this, kAdsManager, &AdsManager12::RewardedAdsPlay3);
  freezeTime(*this);
}

void GameManagerBallJump1::Restart() {
  restartFirstPress(*this, kSceneName, Count, kAdsManager, &AdsManager12::RewardedAdsPlay2);
}

}  // namespace game
