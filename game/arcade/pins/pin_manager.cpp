#include "game/arcade/pins/pin_manager.h"

#include <string>

#include "game/arcade/pins/pins_names.h"
#include "game/shared/ad_managers.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

using namespace pins;

namespace {

void setShown(const engine::ObjectRef& panel, bool shown) {
  if (engine::GameObject* o = panel.get()) o->setActive(shown);
}

}  // namespace

void PinManager::onStart() { world().time().setTimeScale(0); }

void PinManager::StartGame() {
  world().time().setTimeScale(1);
  setShown(MainMenuUI, false);
  setShown(HUD, true);
  setShown(ControlsUI, true);
}

void PinManager::EndGame() {
  world().time().setTimeScale(0);
  setShown(GameOverUI, true);
  if (PinAdsManager* ads = adsManager()) ads->RewardedAdsPlay3();
}

void PinManager::Restart() {
  // The load happens after this handler returns, so the manager found below is still the
  // one of the scene being left, and Count still guards against repeated presses.
  world().loadScene(kSceneName);
  if (Count == 0) {
    if (PinAdsManager* ads = adsManager()) ads->RewardedAdsPlay2();
    Count += 1;
  }
}

PinAdsManager* PinManager::adsManager() const {
  engine::GameObject* o = world().findObject(kAdsManagerObject);
  PinAdsManager* ads = o ? o->getComponent<PinAdsManager>() : nullptr;
  if (!ads)
    world().log().error("PinManager: no active object \"" + std::string(kAdsManagerObject) +
                        "\" with a PinAdsManager in this scene");
  return ads;
}

}  // namespace game
