// PlayerMovement1: the turret shooter's ship. Dragged like DragPlayer; once the pickup
// has shown the fire button, BulletShoot fires two unrotated bullets at once, one from
// each muzzle, which fly towards world +x.
#pragma once

#include "game/arcade/turret/drag_player.h"
#include "platform/core/object_template.h"

namespace game {

class PlayerMovement1 : public DragPlayer {
 public:
  engine::ObjectRef turret1, turret2;  // the two gun muzzles
  engine::TemplateRef bullet;          // player bullet template

  // Button handler (the fire button).
  void BulletShoot();

 protected:
  void askGameOverAd() override;
};

}  // namespace game
