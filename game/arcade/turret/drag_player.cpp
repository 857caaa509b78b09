/*
 * Steers the ship and counts its hits. The stick is read and drawn once per frame, then applied in
 * the physics step, so movement uses the latest reading.
 */
#include "game/arcade/turret/drag_player.h"

#include "game/arcade/turret/turret_names.h"
#include "game/shared/game_shell.h"
#include "platform/core/world.h"

namespace game {

using namespace turret;

void DragPlayer::onUpdate() {
  stick.read(*this);
  stick.show(*this, joystickRing, joystickKnob);
}

void DragPlayer::onFixedUpdate() {
  if (engine::GameObject* moved = player.get())
    stick.move(*moved, speed, world().time().fixedDeltaTime(), viewMargin);
}

void DragPlayer::onCollisionEnter2D(const engine::Contact2D& contact) {
  if (!contact.other || contact.other->tag() != kEnemyBulletTag) return;
  count += 1;
  if (count == 1) hidePanels({L3});
  if (count == 2) hidePanels({L2});
  if (count == 3) hidePanels({L1});
  // Equality makes the ending run once: a fifth hit takes count to 5 and matches none of these
  // tests.
  if (count == HITS_TO_LOSE) {
    freezeTime(*this);
    showPanels({GameOverUI});
    askGameOverAd();
    world().log().info(kGameOverLine);
  }
}

}  // namespace game
