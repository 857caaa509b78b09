// GameManager2: the turret shooter's shell. The scene opens frozen behind the start
// menu; StartGameZestor runs time and shows the heads-up display. Once two enemies are
// destroyed the level-complete panel shows over the game, which goes on behind it.
// Restart reloads the scene and asks for the "Default" interstitial on its first press.
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"

namespace game {

class GameManager2 : public engine::Component {
 public:
  static constexpr int KILLS_FOR_LEVEL = 2;

  engine::ObjectRef MainMenuUI;     // start menu panel
  engine::ObjectRef HUD;            // heads-up display
  engine::ObjectRef LevelComplete;  // shown at KILLS_FOR_LEVEL destroyed enemies
  int TotalCount = 0;               // enemies destroyed

  void onStart() override;
  void onUpdate() override;

  // Button handlers.
  void StartGameZestor();
  void Restart();

 private:
  float Count = 0;  // restart ads asked for by this component
};

}  // namespace game
