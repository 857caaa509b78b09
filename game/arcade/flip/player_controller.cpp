#include "game/arcade/flip/player_controller.h"

#include "game/arcade/flip/flip_names.h"
#include "game/shared/game_shell.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

using namespace flip;

void PlayerController::Touch() {
  engine::GameObject* player = PlayerPos.get();
  if (!player) return;
  bool toFarSide = count % 2 == 0;
  engine::Vec3 step = player->up() * (toFarSide ? FLIP_DISTANCE : -FLIP_DISTANCE);
  player->setPosition(player->position() + step);
  if (Sp) Sp->flipY = toFarSide;
  count += 1;
}

void PlayerController::onCollisionEnter2D(const engine::Contact2D& contact) {
  if (!contact.other || contact.other->tag() != kObstacleTag) return;
  freezeTime(*this);
  showPanels({GameOver});
  askAd(*this, kAdsManager, &AdsManager1::PlayRewardedAds2);
  world().log().info(kGameOverLine);
  // Out at once, so a second obstacle touched in the same step cannot end the game again.
  world().destroyNow(&gameObject());
}

}  // namespace game
