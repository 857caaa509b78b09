// ColliderObj: on the fatal collider where untapped plates end up. Any collision that
// begins on it logs "Executed" and ends the game.
#pragma once

#include "platform/core/component.h"

namespace game {

class ColliderObj : public engine::Component {
 public:
  void onCollisionEnter2D(const engine::Contact2D& contact) override;
};

}  // namespace game
