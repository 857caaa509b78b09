#include "game/arcade/turret/player_bullet_movement.h"

#include "game/arcade/turret/turret_names.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

using namespace turret;

void PlayerBulletMovement::onUpdate() {
  engine::GameObject& o = gameObject();
  o.setPosition(o.position() + o.right() * (speed * world().time().deltaTime()));
}

void PlayerBulletMovement::onCollisionEnter2D(const engine::Contact2D& contact) {
  if (!contact.other) return;
  // Removed at the frame's end, so what it struck still hears of the contact.
  if (contact.other->tag() == kObstacleTag || contact.other->tag() == kDestroyerTag) world().destroy(&gameObject());
}

}  // namespace game
