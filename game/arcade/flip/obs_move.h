// ObsMove: on every obstacle. It slides along its own -y axis at `moveSpeed` world
// units per second of scaled time, moved by its transform each frame.
#pragma once

#include "platform/core/component.h"

namespace game {

class ObsMove : public engine::Component {
 public:
  float moveSpeed = 0;  // world units per second

  void onUpdate() override;
};

}  // namespace game
