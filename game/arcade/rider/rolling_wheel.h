// RollingWheel: turns a wheel's picture as the wheel travels, so wheels that are fixed
// colliders of the vehicle's one body still look as if they roll. Drawing only: it moves
// nothing the physics sees.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace game {

class RollingWheel : public engine::Component {
 public:
  float radius = 0.5f;  // world units

  void onStart() override;
  void onLateUpdate() override;

 private:
  engine::Vec3 last{};
};

}  // namespace game
