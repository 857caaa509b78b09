#include "game/arcade/turret/enemy_movement1.h"

#include <cmath>

#include "game/arcade/turret/turret_names.h"
#include "platform/core/world.h"

namespace game {

using namespace turret;

float EnemyMovement1::aimDegrees(engine::Vec2 offset) {
  return std::atan2(offset.y, offset.x) * RAD_TO_DEG + AIM_OFFSET;
}

void EnemyMovement1::onStart() { startRoutine(Fire()); }

void EnemyMovement1::onUpdate() {
  engine::GameObject* target = player.get();
  if (!target) return;
  engine::Vec3 from = gameObject().position();
  engine::Vec3 to = target->position();
  offset_ = {to.x - from.x, to.y - from.y};
  if (engine::Rigidbody2D* body = enemy2.get()) body->setRotation(aimDegrees(offset_));
}

engine::Routine EnemyMovement1::Fire() {
  co_await engine::WaitSeconds{respawnTime, "EnemyMovement1.respawnTime"};
  world().log().info(kShootLine);
  if (engine::GameObject* muzzle = turret.get()) world().spawn(bullet, muzzle->position(), muzzle->rotation());
  fired();
  // Each run waits once and hands over to a fresh one, so firing lasts as long as we do
  // and respawnTime is read anew for every wait.
  startRoutine(Fire());
}

}  // namespace game
