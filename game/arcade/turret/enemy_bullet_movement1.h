// EnemyBulletMovement1: on the turret's bullet template. It flies along its own -y axis
// at `speed` units per second of scaled time, moved by its transform, so a bullet fired
// with the muzzle's rotation heads for where the player was. It is gone at the first
// collision with the player or a destroyer; anything else leaves it flying.
#pragma once

#include "platform/core/component.h"

namespace game {

class EnemyBulletMovement1 : public engine::Component {
 public:
  float speed = 0;  // world units per second

  void onUpdate() override;
  void onCollisionEnter2D(const engine::Contact2D& contact) override;

 protected:
  // Whether a collision with `other` removes the bullet.
  virtual bool endsFlight(const engine::GameObject& other) const;
};

}  // namespace game
