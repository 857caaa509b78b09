#include "game/arcade/pins/pin_movement.h"

#include "game/arcade/pins/pin_manager.h"
#include "game/arcade/pins/pins_names.h"
#include "platform/core/world.h"

namespace game {

using namespace pins;

void PinMovement::onCreate() {
  // A pin template that does not name its body means its own.
  if (!rb) rb = getComponent<engine::Rigidbody2D>();
}

void PinMovement::onUpdate() {
  if (isMoving || !rb) return;
  // Per frame, not per physics step: the body sweeps to the target in the next step.
  float step = speed * world().time().deltaTime();
  rb->movePosition(rb->position() + engine::Vec2{0, 1} * step);
}

void PinMovement::onTriggerEnter2D(const engine::Contact2D& contact) {
  engine::GameObject* other = contact.other;
  if (!other) return;
  world().log().info(other->tag());
  if (other->tag() == kRotatorTag) {
    isMoving = true;
    gameObject().setParent(other, true);
  } else if (other->tag() == kPinTag) {
    world().log().info("Game Over");
    if (PinManager* manager = kGameManager.find(*this)) manager->EndGame();
  }
}

}  // namespace game
