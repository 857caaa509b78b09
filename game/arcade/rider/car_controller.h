// CarController: on the vehicle's body. While "Fire1" (the screen) is held, every physics
// step pushes the vehicle along its own right axis when it touches anything, and spins it
// counter-clockwise when it is in the air. Force and torque are continuous, so they act
// over the step they are given in.
//
// The vehicle counts as touching while any of its collisions lasts: with two wheels on
// the ground, one wheel lifting off leaves it grounded.
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"
#include "platform/physics2d/rigidbody2d.h"

namespace game {

class CarController : public engine::Component {
 public:
  engine::ComponentRef<engine::Rigidbody2D> rb;  // the vehicle's body
  float speed = 20;                              // drive force factor
  float rotationSpeed = 2;                       // air spin torque factor

  void onUpdate() override;
  void onFixedUpdate() override;
  void onCollisionEnter2D(const engine::Contact2D& contact) override;
  void onCollisionExit2D(const engine::Contact2D& contact) override;

  bool moving() const { return move; }
  bool grounded() const { return isGrounded; }
  int contactCount() const { return contacts; }

 private:
  static constexpr float FORCE_SCALE = 100;  // on speed x step and rotationSpeed x step

  bool move = false;
  bool isGrounded = false;
  int contacts = 0;  // collisions of the vehicle under way
};

}  // namespace game
