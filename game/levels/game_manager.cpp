/*
 * Runs the ball level's frame loop: a countdown spawns balls, and the slider's value becomes the
 * catcher's x. Start fills the countdown and finds the GameOver component, whose play flag gates
 * both. The UIManager is instead looked up during each running frame.
 */
#include "game/levels/game_manager.h"

#include <string>

#include "game/levels/game_over.h"
#include "game/levels/levels_names.h"
#include "game/levels/ui_manager.h"
#include "game/shared/panels.h"
#include "platform/core/game_object.h"
#include "platform/core/number_text.h"
#include "platform/core/world.h"

namespace game::levels {

void GameManager::onStart() {
  highScoreKey = std::string(kHighScoreKey);
  if (HighScore) HighScore->setText("HighScore " + engine::intText(world().store().getInt(highScoreKey)));
  delayTime = ballDelay;
  go = kGameOver.find(*this);
}

void GameManager::onUpdate() {
  if (Reset) world().store().setInt(highScoreKey, 0);
  if (!go || !go->play) return;
  // A won level drops no more balls and holds the catcher where it is.
  if (UIManager* ui = world().findComponent<UIManager>(); ui && ui->winner) return;
  // Tested before subtracting, and overshoot is discarded: with a 1 s delay and 0.4 s frames the
  // countdown goes 0.6, 0.2, -0.2, and the fourth frame drops.
  if (delayTime < 0) {
    dropBall();
    delayTime = ballDelay;
  } else {
    delayTime -= world().time().deltaTime();
  }
  if (player && Controller) {
    engine::Vec3 p = player->position();
    player->setPosition({Controller->value(), p.y, 0});
  }
}

void GameManager::dropBall() {
  if (!ball) {
    reportUnset(*this, "GameManager.ball");
    return;
  }
  const engine::GameObject* model = ball->prototype();
  if (!model) return;  // the copied object is gone; the template has said so
  float x = world().random().range(DROP_MIN_X, DROP_MAX_X);
  world().spawn(ball, {x, model->position().y, 0}, model->rotation());
}

}  // namespace game::levels
