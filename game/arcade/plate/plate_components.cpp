/*
 * Describes the plate game's components to the registry under string names, pairing each name with
 * member pointers for fields and button handlers. The chained calls also declare what a component
 * relies on outside itself: objects it looks up by name and the scene it loads. The two plate
 * movers go through one template, since they differ only in type and name.
 */
#include "game/arcade/plate/plate_components.h"

#include <string>

#include "game/arcade/plate/collider_obj.h"
#include "game/arcade/plate/controls.h"
#include "game/arcade/plate/game_manager_space.h"
#include "game/arcade/plate/plate_movement.h"
#include "game/arcade/plate/plate_names.h"
#include "game/arcade/plate/plate_spawner.h"
#include "platform/data/registry.h"

namespace {

// T is the twin registered under its own name; its fields live in the shared base.
template <class T>
void addPlatePush(engine::ComponentRegistry& r, std::string name) {
  // The members belong to PlatePush, so their pointers are cast to pointers into T, the type being
  // registered.
  r.add<T>(std::move(name))
      .field("MaxSpeed", static_cast<float T::*>(&game::PlatePush::MaxSpeed))
      .field("MinSpeed", static_cast<float T::*>(&game::PlatePush::MinSpeed));
}

}  // namespace

void registerPlateComponents(engine::ComponentRegistry& r) {
  using namespace game;
  using plate::kAdsManager;
  using plate::kGameManager;

  r.add<GameManagerSpace>("GameManagerSpace")
      .field("MainMenuUI", &GameManagerSpace::MainMenuUI)
      .field("GameOverUI", &GameManagerSpace::GameOverUI)
      .field("HUD", &GameManagerSpace::HUD)
      .field("Score", &GameManagerSpace::Score)
      .field("ScoreText", &GameManagerSpace::ScoreText)
      .handler("StartGameZestor", &GameManagerSpace::StartGameZestor)
      .handler("Restart", &GameManagerSpace::Restart)
      .needsObject(kAdsManager)
      .loadsScene(plate::kSceneName);

  // WaitTime must be positive because each SpawnStart run waits once and then starts the next;
  // that wait is all that spaces the plates.
  r.add<PlateSpawner>("PlateSpawner")
      .field("plate", &PlateSpawner::plate)
      .field("WaitTime", &PlateSpawner::WaitTime, engine::mustBePositive)
      .field("spawnPoint", &PlateSpawner::spawnPoint);

  addPlatePush<PlateMovement>(r, "PlateMovement");
  addPlatePush<PlateMovement1>(r, "PlateMovement1");

  r.add<Controls>("Controls")
      .field("smashEffect", &Controls::smashEffect)
      .needsObject(kGameManager);

  r.add<ColliderObj>("ColliderObj").needsObject(kGameManager);
}
