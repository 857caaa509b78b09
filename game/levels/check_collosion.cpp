#include "game/levels/check_collosion.h"

#include "game/levels/levels_names.h"
#include "game/levels/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/number_text.h"
#include "platform/core/world.h"

namespace game::levels {

void CheckCollosion::onStart() {
  highScoreKey = std::string(kHighScoreKey);
  highScore = world().store().getInt(highScoreKey);
}

void CheckCollosion::onUpdate() {
  std::string text = engine::intText(score);
  if (s1) s1->setText(text);
  if (s2) s2->setText(text);
}

void CheckCollosion::onTriggerEnter(const engine::Contact3D& contact) {
  engine::GameObject* other = contact.other;
  if (!other || other->tag() != kBallTag) return;
  // Out of the scene at once, so the ground cannot also count it in this step.
  world().destroyNow(other);
  UIManager* ui = world().findComponent<UIManager>();
  if (ui && ui->winner) return;  // the level is already won
  ++score;
}

void CheckCollosion::onDisable() {
  // A component that never started has no best to compare with.
  if (!started() || score <= highScore) return;
  // Raised, not set: a better best another window saved since the start stays.
  world().store().raiseInt(highScoreKey, score);
  world().store().save();
}

}  // namespace game::levels
