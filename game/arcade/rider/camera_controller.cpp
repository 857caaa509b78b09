/*
 * Moves the camera after its target each frame, in x and y only.
 */
#include "game/arcade/rider/camera_controller.h"

#include "platform/core/game_object.h"

namespace game {

void CameraController::onLateUpdate() {
  engine::GameObject* t = target.get();
  // Without a target the camera stays put.
  if (!t) return;
  engine::Vec3 at = t->position();
  engine::GameObject& self = gameObject();
  self.setPosition({at.x + offset.x, at.y + offset.y, self.position().z});
}

}  // namespace game
