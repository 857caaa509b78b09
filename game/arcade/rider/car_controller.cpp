/*
 * Turns the drive button into motion: the frame update records whether it is held, and the physics
 * step reads that flag together with the contact state to choose force or torque.
 */
#include "game/arcade/rider/car_controller.h"

#include "game/arcade/rider/rider_names.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

using namespace rider;

void CarController::onUpdate() {
  const engine::InputState& in = world().input();
  // Release is tested last, so a press and release within one frame leave move false.
  if (in.buttonDown(kDriveButton)) move = true;
  if (in.buttonUp(kDriveButton)) move = false;
}

void CarController::onFixedUpdate() {
  if (!move || !rb) return;
  float step = world().time().fixedDeltaTime();
  if (isGrounded) {
    engine::Vec3 right = rb->gameObject().right();
    // With speed 20 and a 0.02 s step this is 20 x 0.02 x 100 = 40.
    float push = speed * step * FORCE_SCALE;
    rb->addForce({right.x * push, right.y * push});
  } else {
    rb->addTorque(rotationSpeed * step * FORCE_SCALE);
  }
}

void CarController::onCollisionEnter2D(const engine::Contact2D&) {
  contacts += 1;
  isGrounded = true;
}

void CarController::onCollisionExit2D(const engine::Contact2D&) {
  // The guard keeps an unmatched exit from driving the count negative.
  if (contacts > 0) contacts -= 1;
  isGrounded = contacts > 0;
}

}  // namespace game
