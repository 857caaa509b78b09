// GameOverRider: on the vehicle part whose touch ends the game (the driver's helmet). Its
// first collision with anything logs "Game Over", shows the game-over panel and freezes
// time; no ad is asked for here. End() is the same game over, for the buggy falling off
// the course (OffCourse).
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"

namespace game {

class GameOverRider : public engine::Component {
 public:
  engine::ObjectRef GameOverUI;  // game-over panel

  void onCollisionEnter2D(const engine::Contact2D& contact) override;
  void End();
};

}  // namespace game
