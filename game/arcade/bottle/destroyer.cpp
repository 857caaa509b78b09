#include "game/arcade/bottle/destroyer.h"

#include "game/arcade/bottle/bottle_names.h"
#include "game/shared/game_shell.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

using namespace bottle;

void Destroyer::onCollisionEnter2D(const engine::Contact2D& contact) {
  engine::GameObject* other = contact.other;
  if (!other || other->tag() != kBottleTag) return;
  // Out at once: a lost bottle can neither count twice nor be smashed for points later
  // in this frame.
  world().destroyNow(other);
  count += 1;
}

void Destroyer::onUpdate() {
  if (count >= 1) hidePanels({L1});
  if (count >= 2) hidePanels({L2});
  if (count >= 3) hidePanels({L3});
  if (count >= LOST_TO_END && !over_) {
    over_ = true;
    askAd(*this, kAdsManager, &BottleAdsManager::PlayRewardedAds1);
    world().log().info(kAdsPlayedLine);
    showPanels({GameOver});
    freezeTime(*this);
  }
}

}  // namespace game
