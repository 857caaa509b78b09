/*
 * Adds twin guns and the game-over ad to the shared dragged ship.
 */
#include "game/arcade/turret/player_movement1.h"

#include "game/arcade/turret/turret_names.h"
#include "game/shared/game_shell.h"
#include "platform/core/world.h"

namespace game {

using namespace turret;

void PlayerMovement1::BulletShoot() {
  // Each muzzle is checked separately, so if one is unset the other still fires.
  for (const engine::ObjectRef* muzzle : {&turret1, &turret2})
    if (engine::GameObject* at = muzzle->get()) world().spawn(bullet, at->position());
}

void PlayerMovement1::askGameOverAd() { askAd(*this, kAdsManager, &AdsManager2::PlayRewardedAds2); }

}  // namespace game
