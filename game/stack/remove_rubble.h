// RemoveRubble: the catcher below the stack tower. Whatever 3D body collides with it
// (rubble pieces, the last tile of a game) is taken out of the scene at once.
#pragma once

#include "platform/core/component.h"

namespace game {

class RemoveRubble : public engine::Component {
 public:
  void onCollisionEnter(const engine::Contact3D& contact) override;
};

}  // namespace game
