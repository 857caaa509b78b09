/*
 * Each frame stores the offset to the player, and physics steps move the body by a share of it.
 */
#include "game/arcade/chaser/enemy_movement.h"

#include "game/arcade/number_text.h"
#include "platform/core/world.h"

namespace game {

void EnemyMovement::onUpdate() {
  EnemyMovement1::onUpdate();
  movement = aimOffset();
}

void EnemyMovement::onFixedUpdate() {
  engine::Rigidbody2D* body = enemy2.get();
  if (!body) return;
  engine::Vec3 at = gameObject().position();
  // At a 0.02 s step this is 0.4 x 0.02 = 0.008 of the offset.
  float step = speed * world().time().fixedDeltaTime();
  body->movePosition({at.x + movement.x * step, at.y + movement.y * step});
}

void EnemyMovement::fired() {
  xy += POINTS_PER_SHOT;
  if (Score) Score->setText(floatText(xy));
}

}  // namespace game
