/*
 * Turns two opposite screen corners into world points each frame and destroys the object once its
 * position, not its outline, lies beyond their rectangle widened by margin.
 */
#include "game/shared/out_of_play.h"

#include <algorithm>

#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

void OutOfPlayRemover::onUpdate() {
  engine::Camera* camera = world().mainCamera();
  if (!camera) return;
  engine::Vec3 a = camera->screenToWorld({0, 0});
  // Either corner may hold the smaller coordinate, so the test below sorts them per axis.
  engine::Vec3 b = camera->screenToWorld({engine::kScreenWidth, engine::kScreenHeight});
  engine::Vec3 p = gameObject().position();
  bool outside = p.x < std::min(a.x, b.x) - margin || p.x > std::max(a.x, b.x) + margin ||
                 p.y < std::min(a.y, b.y) - margin || p.y > std::max(a.y, b.y) + margin;
  if (outside) world().destroy(&gameObject());
}

}  // namespace game
