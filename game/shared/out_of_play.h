// OutOfPlayRemover: removes its object once it is more than `margin` world units outside
// the main camera's view, so things that fly or slide away (a plate that missed, an
// obstacle past the player) do not pile up for as long as the scene runs. Put it on a
// spawned template; it checks once a frame.
#pragma once

#include "platform/core/component.h"

namespace game {

class OutOfPlayRemover : public engine::Component {
 public:
  float margin = 1;  // world units beyond the view's edges

  void onUpdate() override;
};

}  // namespace game
