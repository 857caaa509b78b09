/*
 * Launches pins by copying a template; the flight itself is PinMovement's work.
 */
#include "game/arcade/pins/pin_spawner.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

void PinSpawner::Shoot() {
  if (!pin) {
    world().log().error("PinSpawner on \"" + gameObject().path() + "\": no pin template set");
    return;
  }
  // The rotation sets the pin's orientation, not its course, as PinMovement moves it along world
  // +y.
  world().spawn(pin, gameObject().position(), gameObject().rotation());
}

}  // namespace game
