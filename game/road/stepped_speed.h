// The speed both the car and the camera climb at: 40 at first, 8 more every 3 s of
// scaled time while below 150, so it runs 40, 48, ... and settles at 152 after 14 steps.
// Car and camera start their steps in the same frame and so always agree.
#pragma once

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace game {

class SteppedSpeed : public engine::Component {
 public:
  float speed = 40;  // world units per second

  static constexpr float STEP = 8;
  static constexpr float STEP_SECONDS = 3;
  static constexpr float STEP_BELOW = 150;

  void onStart() override { startRoutine(SpeedUp()); }
  engine::Routine SpeedUp();
  // One more stepping routine besides the running one; nothing in the game calls it.
  void SpeedUpRepeat() { startRoutine(SpeedUp()); }
};

}  // namespace game
