// EnemyMovement1: a turret. Every frame it turns its body so its own -y axis points at
// the player; every `respawnTime` seconds of scaled time it logs "Shoot!!!" and fires a
// bullet from its muzzle with the muzzle's rotation. It never moves.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object_template.h"
#include "platform/core/refs.h"
#include "platform/physics2d/rigidbody2d.h"

namespace game {

class EnemyMovement1 : public engine::Component {
 public:
  static constexpr float RAD_TO_DEG = 57.29578f;
  static constexpr float AIM_OFFSET = 90;  // turns the body's -y, not its +x, to the player

  engine::ObjectRef player;                         // the player's transform
  engine::ComponentRef<engine::Rigidbody2D> enemy2;  // the body that is turned
  engine::ObjectRef turret;                         // the muzzle, a child turning with it
  engine::TemplateRef bullet;                       // enemy bullet template
  float respawnTime = 3;                            // seconds between shots

  // The body rotation that points -y along `offset` (from the enemy to the player).
  static float aimDegrees(engine::Vec2 offset);

  void onStart() override;
  void onUpdate() override;

 protected:
  // The player's position less the enemy's, as of this frame's aim.
  engine::Vec2 aimOffset() const { return offset_; }
  // After each shot.
  virtual void fired() {}

 private:
  engine::Routine Fire();
  engine::Vec2 offset_{};
};

}  // namespace game
