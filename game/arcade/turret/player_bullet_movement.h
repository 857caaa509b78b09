// PlayerBulletMovement: on the player's bullet template. It flies along its own +x axis
// at `speed` units per second of scaled time, moved by its transform, and is gone at the
// first collision with an obstacle or a destroyer; anything else leaves it flying.
#pragma once

#include "platform/core/component.h"

namespace game {

class PlayerBulletMovement : public engine::Component {
 public:
  float speed = 0;  // world units per second

  void onUpdate() override;
  void onCollisionEnter2D(const engine::Contact2D& contact) override;
};

}  // namespace game
