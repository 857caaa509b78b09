/*
 * Switches the sideways dodger between menus and play through its panels, the flow of time and the
 * StartGame flag.
 */
#include "game/arcade/dodger/game_manager9.h"

#include "game/arcade/dodger/dodger_names.h"
#include "game/shared/game_shell.h"

namespace game {

using namespace dodger;

void GameManager9::onCreate() { freezeTime(*this); }

void GameManager9::Play() {
  hidePanels({MainMenuUI});
  showPanels({Instructions});
}

void GameManager9::StartAfterInstructions() {
  runTime(*this);
  showPanels({HUD, ControlsUI});
  hidePanels({Instructions});
  // PlayerMovement9 checks this flag in its physics step, so running time alone would not start
  // the climb.
  StartGame = true;
}

void GameManager9::StartMidWay() {
  hidePanels({MidMenu});
  StartGame = true;
  runTime(*this);
}

void GameManager9::Restart() { reloadScene(*this, kSceneName); }

}  // namespace game
