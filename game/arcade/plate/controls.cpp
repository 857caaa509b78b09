#include "game/arcade/plate/controls.h"

#include "game/arcade/plate/game_manager_space.h"
#include "game/arcade/plate/plate_names.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

using namespace plate;

void Controls::onPress() {
  // A frozen game (over, or not begun) takes no points.
  if (world().time().timeScale() == 0) return;
  if (smashEffect) world().spawn(smashEffect, gameObject().position(), gameObject().rotation());
  world().destroy(&gameObject());
  if (GameManagerSpace* manager = kGameManager.find(*this)) manager->Score += SMASH_POINTS;
}

}  // namespace game
