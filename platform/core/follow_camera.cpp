/*
 * Each late update adds the stored offset to the target's position, puts the object's own value
 * back on locked axes, and writes only a real change, so a resting camera gets no new transform
 * stamp.
 */
#include "platform/core/follow_camera.h"

#include "platform/core/game_object.h"

namespace engine {

void FollowCamera::onStart() {
  if (GameObject* t = target.get(); t && !offsetSet_) setOffset(gameObject().position() - t->position());
}

void FollowCamera::onLateUpdate() {
  GameObject* t = target.get();
  if (!t) return;
  Vec3 want = t->position() + offset_;
  Vec3 now = gameObject().position();
  if (lockX) want.x = now.x;
  if (lockY) want.y = now.y;
  if (lockZ) want.z = now.z;
  if (want != now) gameObject().setPosition(want);
}

}  // namespace engine
