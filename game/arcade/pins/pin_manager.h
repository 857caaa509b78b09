// PinManager: the pin shooter's shell on "GameManager". The scene opens frozen behind
// the start menu; StartGame runs time and shows the play panels; EndGame (a pin hit a
// pin) freezes time, shows the game-over panel and asks for the "Default" interstitial;
// Restart reloads the scene and asks for the "Level Complete" interstitial on its first
// press only.
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"

namespace game {

class PinManager : public engine::Component {
 public:
  int Count = 0;                 // restart ads asked for by this component
  engine::ObjectRef MainMenuUI;  // start menu panel
  engine::ObjectRef ControlsUI;  // on-screen controls
  engine::ObjectRef HUD;         // heads-up display
  engine::ObjectRef GameOverUI;  // game-over panel

  void onStart() override;

  // Button handlers.
  void StartGame();
  void Restart();
  // Called by every pin that touches another pin, so twice for one collision.
  void EndGame();
};

}  // namespace game
