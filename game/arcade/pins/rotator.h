// Rotator: the turning target. It turns about its own z axis at `speed` × factor degrees
// per second of scaled time; every five seconds of play the factor is drawn anew from
// [-1, 0.5], so the wheel slows, stops or reverses. Every pin that reaches it counts one.
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"
#include "platform/render/text_label.h"

namespace game {

class Rotator : public engine::Component {
 public:
  engine::ComponentRef<engine::TextLabel> score;  // shows pinsCount
  float speed = 100;                              // base turn, degrees per second

  void onStart() override;
  void onUpdate() override;
  void onTriggerEnter2D(const engine::Contact2D& contact) override;

 private:
  static constexpr float SPIN_INTERVAL = 5;  // seconds of scaled time between new factors
  static constexpr float FACTOR_MIN = -1.0f;
  static constexpr float FACTOR_MAX = 0.5f;

  engine::Routine Spin();
  void showScore();

  int pinsCount = 0;  // pins that reached the target
  float factor = 1;   // multiplies speed; its sign is the direction
};

}  // namespace game
