// GameOver: on the ground. A ball that lands here is re-tagged, so nothing counts it
// again, destroyed, and drains the life bar by 10; once the bar reads 0 the run stops,
// the level controller is told the level is lost and the catcher's slider disappears.
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"
#include "platform/render/slider.h"

namespace game::levels {

class GameOver : public engine::Component {
 public:
  static constexpr float DRAIN_PER_BALL = 10;

  engine::ComponentRef<engine::Slider> _gameOver;  // the life bar
  bool play = false;                               // the run is on

  void onStart() override;
  void onUpdate() override;
  void onCollisionEnter(const engine::Contact3D& contact) override;
};

}  // namespace game::levels
