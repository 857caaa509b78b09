/*
 * Moves the road game between start menu, shop and play by switching panels, the clock and
 * StartGame, which car and camera check before moving.
 */
#include "game/road/game_manager12.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/road/road_names.h"
#include "game/shared/game_shell.h"
#include "platform/core/world.h"

namespace game {

using namespace road;

void GameManager12::onStart() {
  world().requestResolution(SCREEN_WIDTH, SCREEN_HEIGHT, true);
  // The car's speed steps wait in scaled time, so none pass behind the menu.
  freezeTime(*this);
  hidePanels({HUD});
}

void GameManager12::onUpdate() {
  // Negative coins (an edited store) count and show as none.
  int total = std::max(world().store().getInt(kTotalCoinsKey), 0);
  world().log().info(std::to_string(total));
  // Rounded first, since a float 3 would print as "3.000000".
  if (CoinsNumberDisplay) CoinsNumberDisplay->setText(std::to_string(std::lround(CoinsCount)));
  if (TotalCoinsDisplay) TotalCoinsDisplay->setText(std::to_string(total));
}

void GameManager12::GameStart() {
  runTime(*this);
  hidePanels({StartMenu});
  StartGame = true;
  showPanels({HUD});
}

void GameManager12::ShopUI() {
  hidePanels({HUD, StartMenu});
  showPanels({Shop});
}

void GameManager12::BackButton() {
  showPanels({StartMenu});
  hidePanels({Shop});
}

// The stored total outlives the reload; CoinsCount goes with the old scene.
void GameManager12::Restart() { reloadScene(*this, kSceneName); }

}  // namespace game
