// EnemyMovement: the chaser. It aims and fires as the turret shooter's turret does, and
// in addition creeps after the player, closing CHASE_RATE of the remaining offset per
// second of physics steps (fast when far, slow when near, never passing a standing
// player). Every shot fired adds 10 to its score `xy`, shown on `Score`.
#pragma once

#include "game/arcade/turret/enemy_movement1.h"
#include "platform/render/text_label.h"

namespace game {

class EnemyMovement : public EnemyMovement1 {
 public:
  static constexpr float POINTS_PER_SHOT = 10;

  engine::Vec2 movement{};                        // latest offset to the player
  engine::ComponentRef<engine::TextLabel> Score;  // shows xy

  float score() const { return xy; }

  void onUpdate() override;
  void onFixedUpdate() override;

 protected:
  void fired() override;

 private:
  float speed = 0.4f;  // fraction of the remaining offset closed per second
  float xy = 10;       // the score
};

}  // namespace game
