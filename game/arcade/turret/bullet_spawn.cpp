/*
 * Places one pickup after a delay and mirrors bulletCount onto the fire button.
 */
#include "game/arcade/turret/bullet_spawn.h"

#include "game/shared/panels.h"
#include "platform/core/world.h"

namespace game {

void BulletSpawn::onStart() { startRoutine(PlacePickup()); }

void BulletSpawn::onUpdate() {
  // Written every frame, so a change made elsewhere to the button's active state does not last.
  if (engine::GameObject* button = BulletButton.get()) button->setActive(bulletCount);
}

engine::Routine BulletSpawn::PlacePickup() {
  co_await engine::WaitSeconds{PICKUP_DELAY};
  engine::GameObject* at = spawnPoint.get();
  world().spawn(Bullet, at ? at->position() : gameObject().position());
}

}  // namespace game
