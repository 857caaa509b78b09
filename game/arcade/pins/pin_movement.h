// PinMovement: on every pin. A free pin flies straight up in world space at `speed`
// (world units per second of scaled time), moved by its kinematic body every frame. On
// reaching the target (tag "Rotator") it stops and becomes the target's child where it
// touched, so it turns with it; touching another pin ends the game.
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"
#include "platform/physics2d/rigidbody2d.h"

namespace game {

class PinMovement : public engine::Component {
 public:
  bool isMoving = false;                         // true once stuck in the target
  engine::ComponentRef<engine::Rigidbody2D> rb;  // the pin's own body
  float speed = 0;                               // world units per second

  void onCreate() override;
  void onUpdate() override;
  void onTriggerEnter2D(const engine::Contact2D& contact) override;
};

}  // namespace game
