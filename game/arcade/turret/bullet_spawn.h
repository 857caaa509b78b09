// BulletSpawn: on "SpawnPoint". PICKUP_DELAY seconds of scaled time into the game it
// places one ammunition pickup at `spawnPoint`; the fire button shows from the frame the
// player has touched it (bulletCount) for the rest of the game.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object_template.h"
#include "platform/core/refs.h"

namespace game {

class BulletSpawn : public engine::Component {
 public:
  static constexpr float PICKUP_DELAY = 15;  // seconds

  bool bulletCount = false;       // the player holds the fire button
  engine::ObjectRef BulletButton;  // the fire button
  engine::ObjectRef spawnPoint;    // where the pickup is placed
  engine::TemplateRef Bullet;      // the pickup template

  void onStart() override;
  void onUpdate() override;

 private:
  engine::Routine PlacePickup();
};

}  // namespace game
