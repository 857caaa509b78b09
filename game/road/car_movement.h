// CarMovement: while the game runs, the car's body drives straight up the world at
// `speed`, and each tap shifts the car 28 units sideways, alternately along its own
// down and up axes (the scene turns the car so those point across the road): two lanes.
// Taps before the start or while paused are neither applied nor counted. The Left and
// Right arrows are taps too, each only when the tap would shift the car its way.
#pragma once

#include "game/road/stepped_speed.h"
#include "platform/core/refs.h"
#include "platform/physics2d/rigidbody2d.h"

namespace game {

class CarMovement : public SteppedSpeed {
 public:
  engine::ComponentRef<engine::Rigidbody2D> Car;
  engine::ObjectRef CarT;
  float MouseClicks = 0;

  static constexpr float LANE_SHIFT = 28;

  void onUpdate() override;

 private:
  // The shift the next tap makes, in world units.
  engine::Vec3 nextShift(const engine::GameObject& car) const;
};

// CameraMovement: while the game runs, the camera's own body climbs at `speed`.
class CameraMovement : public SteppedSpeed {
 public:
  engine::ComponentRef<engine::Rigidbody2D> Car;  // the camera's body, named as on the car

  void onUpdate() override;
};

}  // namespace game
