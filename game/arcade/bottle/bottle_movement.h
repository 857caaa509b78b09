// BottleMovement: on every bottle. Before its first frame the bottle is thrown straight
// up with an impulse of 10 to 13 (drawn anew per bottle) and spun by `torque`, once at
// once and once more half a second of scaled time later. A press smashes it for 10
// points; presses on bottles frozen behind the game-over panel do nothing.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object_template.h"
#include "platform/core/refs.h"
#include "platform/physics2d/rigidbody2d.h"

namespace game {

class BottleMovement : public engine::Component {
 public:
  engine::ComponentRef<engine::Rigidbody2D> rb;  // the bottle's own body
  float force = 0;   // the upward impulse, kg·u/s; drawn from 10..13
  float torque = 0;  // force-mode torque applied twice, kg·u²/s²
  engine::TemplateRef smashEffect;  // optional: shown where the bottle was smashed

  void onStart() override;
  void onPress() override;

 private:
  static constexpr int FORCE_MIN = 10;  // inclusive
  static constexpr int FORCE_END = 14;  // exclusive
  static constexpr float ROTATE_DELAY = 0.5f;  // seconds of scaled time
  static constexpr float SMASH_POINTS = 10;

  engine::Routine Rotate();
};

}  // namespace game
