/*
 * Draws a plate's push once at start and applies it along the direction its derived class passed
 * in.
 */
#include "game/arcade/plate/plate_movement.h"

#include "game/arcade/number_text.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

void PlatePush::onStart() {
  rb = getComponent<engine::Rigidbody2D>();
  // The upper end is one more than MaxSpeed.
  speed = world().random().range(MinSpeed, MaxSpeed + 1);
  if (rb)
    rb->addForce(direction_ * speed, engine::ForceMode2D::Force);
  else
    world().log().error(gameObject().path() + ": the plate has no Rigidbody2D to push");
  // The drawn value is logged even when no body received it.
  world().log().info(floatText(speed));
}

}  // namespace game
