#include "game/road/stepped_speed.h"

namespace game {

engine::Routine SteppedSpeed::SpeedUp() {
  // The test comes before the wait, so the last step may pass the bound (to 152).
  if (speed >= STEP_BELOW) co_return;
  co_await engine::WaitSeconds{STEP_SECONDS};
  speed += STEP;
  startRoutine(SpeedUp());
}

}  // namespace game
