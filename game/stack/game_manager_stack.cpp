#include "game/stack/game_manager_stack.h"

#include "game/shared/ad_managers.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

void GameManagerStack::onStart() { world().time().setTimeScale(0); }

void GameManagerStack::Play() {
  world().time().setTimeScale(1);
  if (MainMenuUI) MainMenuUI->setActive(false);
  if (Score) Score->setActive(true);
}

void GameManagerStack::Restart() {
  world().loadScene("ver2");
  // The load happens at the end of the frame, so this is the manager of the scene
  // being left.
  engine::GameObject* adsObject = world().findObject("AdsManager");
  AdsManagerStack* ads = adsObject ? adsObject->getComponent<AdsManagerStack>() : nullptr;
  if (ads)
    ads->RewardedAdsPlay();
  else
    world().log().error("GameManagerStack: no AdsManagerStack on an object named \"AdsManager\"");
}

}  // namespace game
