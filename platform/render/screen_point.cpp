/*
 * Gives one screen point for a game object, trying its UI rectangle before projecting its world
 * position.
 */
#include "platform/render/screen_point.h"

#include "platform/core/camera.h"
#include "platform/core/world.h"
#include "platform/render/ui_rect.h"

namespace engine {

std::optional<Vec2> screenPointOf(const GameObject& object) {
  if (auto* r = object.getComponent<UIRect>()) return r->screenRect().center();
  Camera* cam = object.world().mainCamera();
  if (!cam) return std::nullopt;
  Vec3 s = cam->worldToScreen(object.position());
  // Depth rules a point out only under a perspective camera.
  if (!cam->orthographic && s.z <= 0) return std::nullopt;
  return s.xy();
}

}  // namespace engine
