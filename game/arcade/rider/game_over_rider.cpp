/*
 * A collision and a direct call to End() share one path: log, show the panel, then freeze time.
 */
#include "game/arcade/rider/game_over_rider.h"

#include "game/arcade/rider/rider_names.h"
#include "game/shared/game_shell.h"
#include "platform/core/world.h"

namespace game {

void GameOverRider::onCollisionEnter2D(const engine::Contact2D&) { End(); }

void GameOverRider::End() {
  world().log().info(rider::kGameOverLine);
  showPanels({GameOverUI});
  freezeTime(*this);
}

}  // namespace game
