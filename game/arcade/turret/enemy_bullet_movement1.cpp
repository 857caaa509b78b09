#include "game/arcade/turret/enemy_bullet_movement1.h"

#include "game/arcade/turret/turret_names.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

using namespace turret;

void EnemyBulletMovement1::onUpdate() {
  engine::GameObject& o = gameObject();
  o.setPosition(o.position() - o.up() * (speed * world().time().deltaTime()));
}

bool EnemyBulletMovement1::endsFlight(const engine::GameObject& other) const {
  return other.tag() == kPlayerTag || other.tag() == kDestroyerTag;
}

void EnemyBulletMovement1::onCollisionEnter2D(const engine::Contact2D& contact) {
  // Removed at the frame's end, so what it struck still hears of the contact.
  if (contact.other && endsFlight(*contact.other)) world().destroy(&gameObject());
}

}  // namespace game
