// BulletGain: on the ammunition pickup. The player's touch hands it the fire button
// (bulletCount of the BulletSpawn on "SpawnPoint") and removes the pickup.
#pragma once

#include "platform/core/component.h"

namespace game {

class BulletGain : public engine::Component {
 public:
  void onCollisionEnter2D(const engine::Contact2D& contact) override;
};

}  // namespace game
