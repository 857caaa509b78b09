// GameManagerRider: the rider's shell. The scene opens frozen behind its start menu; Play
// runs time; Restart loads "Main" again and asks for an interstitial on every press. The
// game over itself belongs to GameOverRider and asks for no ad.
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"

namespace game {

class GameManagerRider : public engine::Component {
 public:
  engine::ObjectRef MainMenuUI;  // start menu panel

  void onStart() override;

  // Button handlers.
  void Play();
  void Restart();
};

}  // namespace game
