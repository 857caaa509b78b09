// CameraController: on the camera, after each frame's updates. It keeps the camera at the
// target's x and y plus the offset's; its own depth never changes (the offset's z is not
// used).
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/refs.h"

namespace game {

class CameraController : public engine::Component {
 public:
  engine::ObjectRef target;  // the followed object
  engine::Vec3 offset{};     // world units added to the target's position

  void onLateUpdate() override;
};

}  // namespace game
