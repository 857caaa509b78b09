// FollowCamera: keeps its object (a camera, usually) at the target's world position plus
// an offset, after every frame's updates, so it sees where the target went this frame.
// Position only: the rotation stays as placed. A locked axis keeps the object's own value
// (a camera that follows sideways only locks y). Without an offset in the scene, the
// offset is the one the scene placed them at, taken in the first frame.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/refs.h"

namespace engine {

class FollowCamera : public Component {
 public:
  ObjectRef target;
  bool lockX = false, lockY = false, lockZ = false;

  Vec3 offset() const { return offset_; }
  // World units from the target.
  void setOffset(Vec3 o) {
    offset_ = o;
    offsetSet_ = true;
  }

  void onStart() override;
  void onLateUpdate() override;

 private:
  Vec3 offset_{};
  bool offsetSet_ = false;
};

}  // namespace engine
