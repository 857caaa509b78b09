/*
 * Steps an obstacle against its own up direction: moveSpeed 5 over a 0.02 s frame moves it 0.1
 * units.
 */
#include "game/arcade/flip/obs_move.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

void ObsMove::onUpdate() {
  engine::GameObject& o = gameObject();
  o.setPosition(o.position() - o.up() * (moveSpeed * world().time().deltaTime()));
}

}  // namespace game
