/*
 * Reaches the world through the calling component to set its time scale or load a scene; startGame
 * runs time first, then hides panels before showing others.
 */
#include "game/shared/game_shell.h"

namespace game {

void freezeTime(const engine::Component& by) { by.world().time().setTimeScale(0); }

void runTime(const engine::Component& by) { by.world().time().setTimeScale(1); }

void startGame(const engine::Component& by, PanelList hide, PanelList show) {
  runTime(by);
  hidePanels(hide);
  showPanels(show);
}

void reloadScene(const engine::Component& by, std::string_view scene) { by.world().loadScene(scene); }

void reloadActiveScene(const engine::Component& by) {
  engine::World& w = by.world();
  w.loadScene(w.activeSceneIndex());
}

}  // namespace game
