/*
 * Registers the pin shooter's components with their fields, handlers, tags and scene dependencies.
 * PinSpawner creates pins, PinMovement flies them and reports a pin touching a pin to PinManager,
 * and Rotator counts the arrivals.
 */
#include "game/arcade/pins/pins_components.h"

#include "game/arcade/pins/pin_manager.h"
#include "game/arcade/pins/pin_movement.h"
#include "game/arcade/pins/pin_spawner.h"
#include "game/arcade/pins/pins_names.h"
#include "game/arcade/pins/rotator.h"
#include "platform/data/registry.h"

void registerPinsComponents(engine::ComponentRegistry& r) {
  using namespace game;
  // EndGame is not a handler because PinMovement calls it directly from code.
  r.add<PinManager>("PinManager")
      .field("Count", &PinManager::Count)
      .field("MainMenuUI", &PinManager::MainMenuUI)
      .field("ControlsUI", &PinManager::ControlsUI)
      .field("HUD", &PinManager::HUD)
      .field("GameOverUI", &PinManager::GameOverUI)
      .handler("StartGame", &PinManager::StartGame)
      .handler("Restart", &PinManager::Restart)
      .needsObject(pins::kAdsManager)
      .loadsScene(pins::kSceneName);

  r.add<PinSpawner>("PinSpawner")
      .field("pin", &PinSpawner::pin)
      .handler("Shoot", &PinSpawner::Shoot);

  // A template with isMoving already true would never fly, since onUpdate returns at once. rb may
  // stay unset, as onCreate then takes the pin's own body.
  r.add<PinMovement>("PinMovement")
      .field("isMoving", &PinMovement::isMoving)
      .field("rb", &PinMovement::rb)
      .field("speed", &PinMovement::speed)
      .needsObject(pins::kGameManager)
      .testsTag(pins::kRotatorTag)
      .testsTag(pins::kPinTag);

  r.add<Rotator>("Rotator")
      .field("score", &Rotator::score)
      .field("speed", &Rotator::speed)
      .testsTag(pins::kPinTag);
}
