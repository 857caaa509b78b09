#include "game/arcade/turret/enemy_death.h"

#include "game/arcade/turret/game_manager2.h"
#include "game/arcade/turret/turret_names.h"
#include "platform/core/world.h"

namespace game {

using namespace turret;

void EnemyDeath::onCollisionEnter2D(const engine::Contact2D& contact) {
  if (contact.other && contact.other->tag() == kPlayerBulletTag) count += 1;
}

void EnemyDeath::onUpdate() {
  // At or beyond the count, not exactly at it: two bullets in the frame of the fourth hit
  // would otherwise leave an enemy no bullet can destroy.
  if (dead || count < HITS_TO_DIE) return;
  dead = true;
  world().destroy(&gameObject());
  if (GameManager2* manager = kGameManager.find(*this)) manager->TotalCount += 1;
}

}  // namespace game
