// PlayerMovement: the chaser dodger's ship, dragged and hit exactly as the turret
// shooter's; it has no guns.
#pragma once

#include "game/arcade/turret/drag_player.h"

namespace game {

class PlayerMovement : public DragPlayer {
 protected:
  void askGameOverAd() override;
};

}  // namespace game
