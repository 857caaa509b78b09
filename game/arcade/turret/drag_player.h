// DragPlayer: the ship both the turret shooter and the chaser dodger steer with the drag
// joystick. It counts the enemy bullets that strike it: the first three hide the life
// icons L3, L2 and L1; the fourth freezes time, shows the game-over panel, asks for the
// game's interstitial and logs "++++++". Each game's class supplies its ad manager.
#pragma once

#include "game/shared/drag_joystick.h"
#include "platform/core/component.h"
#include "platform/core/refs.h"

namespace game {

class DragPlayer : public engine::Component {
 public:
  static constexpr int HITS_TO_LOSE = 4;

  engine::ObjectRef player;      // the object moved (the player itself)
  float speed = 5;               // world units per second at full deflection
  float count = 0;               // enemy bullets taken
  engine::ObjectRef GameOverUI;  // game-over panel
  engine::ObjectRef L1, L2, L3;  // life icons, L3 hidden first
  engine::ObjectRef joystickRing, joystickKnob;  // drawn under the finger while it drags
  float viewMargin = 0.5f;       // how far inside the view's edges the player is kept

  const DragJoystick& joystick() const { return stick; }

  void onUpdate() override;
  void onFixedUpdate() override;
  void onCollisionEnter2D(const engine::Contact2D& contact) override;

 protected:
  // The game's interstitial at game over.
  virtual void askGameOverAd() = 0;

 private:
  DragJoystick stick;
};

}  // namespace game
