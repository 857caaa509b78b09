// CarSteering / CarSteering11: the plane, on "Airplane". Every physics step its body is
// set flying along its nose at `speedForce`; while a turn button is held a torque turns
// it, so the turn rate builds up and dies away with the body's inertia and angular drag.
// Each collision that begins on the plane costs one life.
#pragma once

#include "game/flight/flight_variant.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/refs.h"
#include "platform/physics2d/rigidbody2d.h"

namespace game {
namespace flight {

template <class V>
class PlaneSteering : public engine::Component {
 public:
  engine::ComponentRef<engine::Rigidbody2D> rb;  // the plane's own body, taken at start
  float accelerationPower = 5;                   // kept for the scene; unused
  float steeringPower = 5;                       // kept for the scene; unused
  float steeringAmount = 0;                      // unused
  float speed = 0;                               // unused
  float direction = 0;                           // unused
  bool isMoving = false;                         // unused
  bool left = false;                             // held: the left turn button
  bool right = false;                            // held: the right turn button
  engine::ObjectRef LastMenu;                    // unused
  float speedForce = 50;                         // forward speed, world units per second
  // Torque while a button is held, kg·u²/s²; negative makes left counter-clockwise.
  float torqueForce = -1;
  engine::ObjectRef FirstCollisionEffect;  // unused
  bool isHit = false;                      // unused

  void onStart() override;
  void onFixedUpdate() override;
  void onCollisionEnter2D(const engine::Contact2D& contact) override;

  // Button handlers (press and release of the two turn buttons).
  void TurnLeft() { left = true; }
  void StopTurnLeft() { left = false; }
  void TurnRight() { right = true; }
  void StopTurnRight() { right = false; }

  // The body's velocity along its nose and along its right wing (world units per second).
  engine::Vec2 ForwardVelocity() const;
  engine::Vec2 RightVelocity() const;
};

}  // namespace flight

class CarSteering final : public flight::PlaneSteering<flight::FirstVariant> {};
class CarSteering11 final : public flight::PlaneSteering<flight::SecondVariant> {};

}  // namespace game
