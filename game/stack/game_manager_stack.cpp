#include "game/stack/game_manager_stack.h"

#include "game/shared/ad_managers.h"
#include "game/shared/game_shell.h"
#include "game/stack/stack_names.h"

namespace game {

using namespace stack;

void GameManagerStack::onStart() { freezeTime(*this); }

void GameManagerStack::Play() { startGame(*this, {MainMenuUI}, {Score}); }

void GameManagerStack::Restart() {
  reloadScene(*this, kPlayScene);
  // The load happens at the end of the frame, so this is the manager of the scene
  // being left.
  askAd(*this, kAdsManager, &AdsManagerStack::RewardedAdsPlay);
}

}  // namespace game
