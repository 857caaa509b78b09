// PlayerMovement9: the climb and the steering. Every physics step, once play began, the
// body's velocity is set to (0, speed × step length), which also drops any sideways
// speed; every frame a held control adds a force of sidewaysForce × frame time to the
// side it points, so the player moves sideways only in the step after those frames.
#pragma once

#include "platform/core/component.h"
#include "platform/physics2d/rigidbody2d.h"

namespace game {

class PlayerMovement9 : public engine::Component {
 public:
  engine::Rigidbody2D* rb = nullptr;  // the player's own body, taken before the first frame
  float speed = 0;                    // climb factor
  float sidewaysForce = 0;            // steering force factor
  bool MoveRight = false;
  bool MoveLeft = false;

  void onStart() override;
  void onFixedUpdate() override;
  void onUpdate() override;

  // Steering handlers, bound to the controls' press and release.
  void MoveRight1() { MoveRight = true; }
  void MoveLeft1() { MoveLeft = true; }
  void NoVelocity() {
    MoveRight = false;
    MoveLeft = false;
  }
};

}  // namespace game
