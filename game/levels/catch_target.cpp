/*
 * Checks every frame whether the catcher's score has reached target and then sets winner, unless
 * the game is already won or lost.
 */
#include "game/levels/catch_target.h"

#include "game/levels/check_collosion.h"
#include "game/levels/levels_names.h"
#include "game/levels/ui_manager.h"

namespace game::levels {

void CatchTarget::onUpdate() {
  UIManager* ui = kUIManager.find(*this);
  CheckCollosion* catcher = kCatcher.find(*this);
  if (!ui || !catcher || ui->winner || ui->loser) return;
  if (catcher->score >= target) ui->winner = true;
}

}  // namespace game::levels
