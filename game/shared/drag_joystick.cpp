#include "game/shared/drag_joystick.h"

#include <cmath>

#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

engine::Vec2 pointerInWorld(const engine::World& world) {
  const engine::Camera* cam = world.mainCamera();
  if (!cam) return {0, 0};
  // At the camera's own depth; for the orthographic cameras of these games x and y do not
  // depend on it.
  engine::Vec3 p = cam->screenToWorld(world.input().pointerPosition(), cam->gameObject().position().z);
  return {p.x, p.y};
}

engine::Vec2 clampedDrag(engine::Vec2 from, engine::Vec2 to) {
  engine::Vec2 d{to.x - from.x, to.y - from.y};
  float length = std::sqrt(d.x * d.x + d.y * d.y);
  if (length > 1) d = {d.x / length, d.y / length};
  return d;
}

}  // namespace game
