// GameManager9: the sideways dodger's shell. The scene opens frozen on the start menu;
// Play shows the instructions (still frozen); StartAfterInstructions runs time and lets
// the player climb; StartMidWay continues after a lost life; Restart loads "Game" again
// and asks for no ad.
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"

namespace game {

class GameManager9 : public engine::Component {
 public:
  engine::ObjectRef MainMenuUI;
  engine::ObjectRef HUD;
  engine::ObjectRef ControlsUI;    // the two steering controls
  engine::ObjectRef MidMenu;       // shown after a lost life; its button continues
  bool StartGame = false;          // true once play began; the climb runs only then
  engine::ObjectRef Instructions;  // between the start menu and play

  void onCreate() override;

  // Button handlers.
  void Play();
  void StartAfterInstructions();
  void StartMidWay();
  void Restart();
};

}  // namespace game
