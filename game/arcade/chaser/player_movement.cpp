/*
 * Supplies the step that the inherited drag player leaves to its subclass: which ad game over asks
 * for.
 */
#include "game/arcade/chaser/player_movement.h"

#include "game/arcade/chaser/chaser_names.h"
#include "game/shared/game_shell.h"

namespace game {

using namespace chaser;

void PlayerMovement::askGameOverAd() { askAd(*this, kAdsManager, &AdsManager33::PlayRewardedAds2); }

}  // namespace game
