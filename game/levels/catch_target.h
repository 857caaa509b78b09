// CatchTarget: wins the level once the catcher has caught `target` balls; the level
// controller then shows the win panel and advances the level.
#pragma once

#include "platform/core/component.h"

namespace game::levels {

class CatchTarget : public engine::Component {
 public:
  int target = 0;  // balls to catch in this level

  void onUpdate() override;
};

}  // namespace game::levels
