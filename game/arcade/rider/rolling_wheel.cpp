#include "game/arcade/rider/rolling_wheel.h"

#include <cmath>
#include <numbers>

#include "platform/core/game_object.h"

namespace game {

void RollingWheel::onStart() { last = gameObject().position(); }

void RollingWheel::onLateUpdate() {
  engine::GameObject& self = gameObject();
  engine::Vec3 now = self.position();
  engine::Vec3 ahead = self.parent() ? self.parent()->right() : engine::Vec3{1, 0, 0};
  // Distance rolled along the vehicle's heading; forward turns the wheel clockwise.
  float rolled = (now.x - last.x) * ahead.x + (now.y - last.y) * ahead.y;
  last = now;
  if (radius > 0) self.rotateZ(-rolled / radius * 180.0f / std::numbers::pi_v<float>);
}

}  // namespace game
