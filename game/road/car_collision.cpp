/*
 * Turns obstacle contacts into a pause or the end of the run. `count` picks the branch and `Lives`
 * feeds the label, so both must fall together. A stop takes two steps: clearing StartGame, which
 * the car and camera movement check, and freezing time. StartAgain undoes both.
 */
#include "game/road/car_collision.h"

#include <string>

#include "game/road/game_manager12.h"
#include "game/road/road_names.h"
#include "game/road/score12.h"
#include "game/shared/game_shell.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

using namespace road;

void CarCollision::onTriggerEnter2D(const engine::Contact2D& contact) {
  engine::GameObject* other = contact.other;
  if (!other || other->tag() != kObstacleTag) return;
  // Every obstacle met counts, even a second one in the same step: two lives, two ads.
  count -= 1;
  Lives -= 1;
  ColliderObject = engine::ObjectRef(other);
  // From 3, successive hits give 2, 1, 0 and -1. At 0 the last icon goes but the run can still
  // continue; only the next hit ends it.
  if (count == 2) {
    pauseAfterLostLife(L3);
    askAd(*this, kAds, &VungleAdsPlay::PlayAds);
  } else if (count == 1) {
    pauseAfterLostLife(L2);
    askAd(*this, kAds, &VungleAdsPlay::PlayAds1);
  } else if (count == 0) {
    pauseAfterLostLife(L1);
    askAd(*this, kAds, &VungleAdsPlay::PlayAds2);
  } else if (count < 0) {
    askAd(*this, kAds, &VungleAdsPlay::PlayRewardedAds);
    freezeTime(*this);
    if (GameManager12* manager = kGameManager.find(*this)) manager->StartGame = false;
    if (Score12* score = kScore.find(*this)) score->HighScoreUpdate();
    showPanels({GameOverUI});
    hidePanels({HUD});
  }
}

void CarCollision::pauseAfterLostLife(const engine::ObjectRef& icon) {
  hidePanels({icon});
  showPanels({MidMenu});
  if (GameManager12* manager = kGameManager.find(*this)) manager->StartGame = false;
  freezeTime(*this);
}

// The group that was hit is hidden before time runs again, so the car does not resume inside it.
void CarCollision::StartAgain() {
  hidePanels({MidMenu});
  if (GameManager12* manager = kGameManager.find(*this)) manager->StartGame = true;
  // The group's root goes; an obstacle placed on its own has no group to hide.
  if (engine::GameObject* hit = ColliderObject.get())
    if (engine::GameObject* group = hit->parent()) group->setActive(false);
  runTime(*this);
}

void CarCollision::onUpdate() {
  if (LivesLeft) LivesLeft->setText(std::to_string(Lives));
}

}  // namespace game
