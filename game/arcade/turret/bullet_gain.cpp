/*
 * Passes the fire button to the player by setting a flag that BulletSpawn reads in its own update.
 */
#include "game/arcade/turret/bullet_gain.h"

#include "game/arcade/turret/bullet_spawn.h"
#include "game/arcade/turret/turret_names.h"
#include "platform/core/world.h"

namespace game {

using namespace turret;

void BulletGain::onCollisionEnter2D(const engine::Contact2D& contact) {
  if (!contact.other || contact.other->tag() != kPlayerTag) return;
  if (BulletSpawn* spawn = kSpawnPoint.find(*this)) spawn->bulletCount = true;
  // The pickup goes even if no BulletSpawn was found.
  world().destroy(&gameObject());
}

}  // namespace game
