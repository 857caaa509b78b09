/*
 * Turns each unspent ball that hits the ground into a lower slider value, and a value of 0 into a
 * lost level. Collisions only drain the bar; onUpdate reads it and clears `play`, which
 * GameManager checks before it drops a ball or moves the catcher.
 */
#include "game/levels/game_over.h"

#include "game/levels/game_manager.h"
#include "game/levels/levels_names.h"
#include "game/levels/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game::levels {

void GameOver::onStart() { play = true; }

void GameOver::onUpdate() {
  // While the bar stays at 0 this repeats every frame, setting the same state again.
  if (!_gameOver || _gameOver->value() != 0) return;
  play = false;
  if (UIManager* ui = kUIManager.find(*this)) ui->loser = true;
  if (GameManager* manager = kGameManager.find(*this))
    if (engine::Slider* slider = manager->controller()) slider->gameObject().setActive(false);
}

void GameOver::onCollisionEnter(const engine::Contact3D& contact) {
  engine::GameObject* other = contact.other;
  if (!other || other->tag() != kBallTag) return;
  other->setTag(std::string(kSpentBallTag));
  world().destroy(other);
  // Balls still falling when the level is won cost nothing: a won level stays won.
  UIManager* ui = world().findComponent<UIManager>();
  if (ui && ui->winner) return;
  // A bar at 30 reaches 0 on the third ball.
  if (_gameOver) _gameOver->setValue(_gameOver->value() - DRAIN_PER_BALL);
}

}  // namespace game::levels
