#include "game/arcade/dodger/player_collision.h"

#include "game/arcade/dodger/dodger_names.h"
#include "game/arcade/dodger/score9.h"
#include "game/shared/game_shell.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

using namespace dodger;

void PlayerCollision::onCollisionEnter2D(const engine::Contact2D& contact) {
  engine::GameObject* other = contact.other;
  if (!other || other->tag() != kObstacleTag) return;
  // A group hidden by a contact earlier in this step is gone for the player: touching two
  // of its obstacles at once costs one life.
  if (!other->activeInHierarchy()) return;
  LivesCount -= 1;
  if (LivesCount == 2) {
    pauseAfterLostLife(*other, L3);
    askAd(*this, kAdsManager, &AdsManager9::RewardedAdsPlay);
  } else if (LivesCount == 1) {
    pauseAfterLostLife(*other, L2);
    askAd(*this, kAdsManager, &AdsManager9::RewardedAdsPlay1);
  } else if (LivesCount == 0) {
    pauseAfterLostLife(*other, L1);
    askAd(*this, kAdsManager, &AdsManager9::RewardedAdsPlay2);
  } else if (LivesCount == -1) {
    gameOver();
  }
}

void PlayerCollision::pauseAfterLostLife(engine::GameObject& obstacle, const engine::ObjectRef& icon) {
  hidePanels({icon});
  freezeTime(*this);
  // The whole group goes; an obstacle placed on its own is its own group.
  engine::GameObject* group = obstacle.parent() ? obstacle.parent() : &obstacle;
  group->setActive(false);
  showPanels({MidMenu});
}

void PlayerCollision::gameOver() {
  freezeTime(*this);
  showPanels({GameOverUI});
  Score9* score = kScore.find(*this);
  if (LastScore) LastScore->setText(Score9::shown(score ? score->x : 0));
  hidePanels({HUD});
  askAd(*this, kAdsManager, &AdsManager9::RewardedAdsPlay3);
}

}  // namespace game
