// GameManagerFruit: the chaser dodger's shell. The scene opens frozen behind the start
// menu; StartGameZestor runs time and shows the heads-up display and the controls;
// Restart reloads the scene and asks for the "Default" interstitial on its first press.
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"

namespace game {

class GameManagerFruit : public engine::Component {
 public:
  engine::ObjectRef MainMenuUI;  // start menu panel
  engine::ObjectRef ControlsUI;  // controls panel
  engine::ObjectRef HUD;         // heads-up display

  void onStart() override;

  // Button handlers.
  void StartGameZestor();
  void Restart();

 private:
  float Count = 0;  // restart ads asked for by this component
};

}  // namespace game
