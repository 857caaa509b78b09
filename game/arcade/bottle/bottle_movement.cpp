/*
 * Throws the bottle on start, then lets a press trade it for points. onStart finds the body that
 * Rotate uses again after its wait; without one it logs an error and skips the throw, though
 * presses still work.
 */
#include "game/arcade/bottle/bottle_movement.h"

#include "game/arcade/bottle/bottle_names.h"
#include "game/arcade/bottle/game_manager_bottle.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

using namespace bottle;

void BottleMovement::onStart() {
  rb = getComponent<engine::Rigidbody2D>();
  force = static_cast<float>(world().random().range(FORCE_MIN, FORCE_END));
  if (!rb) {
    world().log().error("BottleMovement on \"" + gameObject().path() + "\": the bottle has no Rigidbody2D");
    return;
  }
  rb->addForce(engine::Vec2{0, 1} * force, engine::ForceMode2D::Impulse);
  startRoutine(Rotate());
  rb->addTorque(torque, engine::ForceMode2D::Force);
}

engine::Routine BottleMovement::Rotate() {
  co_await engine::WaitSeconds{ROTATE_DELAY};
  // Tested again because the wait lies between this and onStart's check.
  if (rb) rb->addTorque(torque, engine::ForceMode2D::Force);
}

void BottleMovement::onPress() {
  // A frozen game (over, or not begun) takes no points.
  if (world().time().timeScale() == 0) return;
  // With no manager found, the bottle still smashes but scores nothing.
  if (GameManagerBottle* manager = kGameManager.find(*this)) manager->score += SMASH_POINTS;
  if (smashEffect) world().spawn(smashEffect, gameObject().position(), gameObject().rotation());
  world().destroy(&gameObject());
}

}  // namespace game
