// Destroyer: on the catching floor. Every bottle that lands is removed and counts as
// lost; the life icons L1, L2, L3 go in that order at one, two and three lost bottles,
// and the fourth ends the game once: the "Default" interstitial, "Ads Played", the
// game-over panel, time frozen. Counts are compared as "at least", so two bottles
// landing in one frame skip no icon and cannot step past the game over.
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"

namespace game {

class Destroyer : public engine::Component {
 public:
  float count = 0;             // bottles lost so far
  engine::ObjectRef GameOver;  // game-over panel
  engine::ObjectRef L1, L2, L3;  // the life icons

  void onUpdate() override;
  void onCollisionEnter2D(const engine::Contact2D& contact) override;

 private:
  static constexpr float LOST_TO_END = 4;

  bool over_ = false;  // the game-over step has run
};

}  // namespace game
