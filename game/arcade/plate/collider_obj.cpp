/*
 * Ends the plate game on any collision without checking a tag, so whatever can collide with this
 * object is fatal, whether it is a plate or not.
 */
#include "game/arcade/plate/collider_obj.h"

#include "game/arcade/plate/game_manager_space.h"
#include "game/arcade/plate/plate_names.h"
#include "platform/core/world.h"

namespace game {

using namespace plate;

void ColliderObj::onCollisionEnter2D(const engine::Contact2D&) {
  world().log().info(kExecutedLine);
  if (GameManagerSpace* manager = kGameManager.find(*this)) manager->GameOver();
}

}  // namespace game
