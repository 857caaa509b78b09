/*
 * Moves the object in whole periods to stay under the linked camera, or under the main camera when
 * none is linked.
 */
#include "game/flight/tile_field.h"

#include <cmath>

#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

void TileField::onLateUpdate() {
  engine::GameObject* eye = camera.get();
  if (!eye) {
    engine::Camera* main = world().mainCamera();
    eye = main ? &main->gameObject() : nullptr;
  }
  if (!eye || !(period > 0)) return;
  engine::Vec3 at = eye->position();
  // With period 100, a camera at x = 149 gives 100 and one at 151 gives 200; z is kept.
  engine::Vec3 snapped{std::round(at.x / period) * period, std::round(at.y / period) * period,
                       gameObject().position().z};
  if (!(snapped == gameObject().position())) gameObject().setPosition(snapped);
}

}  // namespace game
