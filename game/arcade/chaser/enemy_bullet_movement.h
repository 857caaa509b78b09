// EnemyBulletMovement: the chaser's bullet. It flies as the turret shooter's enemy
// bullet does, always at SPEED, and is gone at its first collision with anything at
// all, the chaser that fired it included.
#pragma once

#include "game/arcade/turret/enemy_bullet_movement1.h"

namespace game {

class EnemyBulletMovement : public EnemyBulletMovement1 {
 public:
  static constexpr float SPEED = 10;  // world units per second

  void onStart() override { speed = SPEED; }

 protected:
  bool endsFlight(const engine::GameObject&) const override { return true; }
};

}  // namespace game
