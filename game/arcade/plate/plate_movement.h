// PlateMovement and PlateMovement1: on the plate templates. Before its first frame a
// plate draws a push from [MinSpeed, MaxSpeed + 1] and is given it once as a force
// (acting over one physics step, so it changes the plate's speed by push × step ÷
// mass), to the left (PlateMovement) or to the right (PlateMovement1), and logs it. From
// then on only the scene's physics moves it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/refs.h"
#include "platform/physics2d/rigidbody2d.h"

namespace game {

// The shared body of the two twins; `direction` is the unit push direction.
class PlatePush : public engine::Component {
 public:
  float MaxSpeed = 0;  // upper end of the push range (plus one), kg·u/s²
  float MinSpeed = 0;  // lower end of the push range, kg·u/s²

  void onStart() override;

  // The push drawn for this plate (0 before its first frame).
  float push() const { return speed; }

 protected:
  explicit PlatePush(engine::Vec2 direction) : direction_(direction) {}

 private:
  engine::ComponentRef<engine::Rigidbody2D> rb;  // the plate's own body
  float speed = 0;
  engine::Vec2 direction_;
};

class PlateMovement final : public PlatePush {
 public:
  PlateMovement() : PlatePush({-1, 0}) {}
};

class PlateMovement1 final : public PlatePush {
 public:
  PlateMovement1() : PlatePush({1, 0}) {}
};

}  // namespace game
