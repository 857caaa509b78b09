// FollowPlayer: on the camera. It rises with the ball but never goes down, so a ball that
// falls leaves the view at the bottom.
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"

namespace game {

class FollowPlayer : public engine::Component {
 public:
  engine::ObjectRef player;  // the ball

  void onUpdate() override;
};

}  // namespace game
