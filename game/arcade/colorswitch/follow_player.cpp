/*
 * Copies the target's height to its own object only when that is higher, keeping x and z; without
 * a target it stays put.
 */
#include "game/arcade/colorswitch/follow_player.h"

#include "platform/core/game_object.h"

namespace game {

void FollowPlayer::onUpdate() {
  engine::GameObject* target = player.get();
  if (!target) return;
  engine::GameObject& self = gameObject();
  engine::Vec3 own = self.position();
  float y = target->position().y;
  if (y > own.y) self.setPosition({own.x, y, own.z});
}

}  // namespace game
