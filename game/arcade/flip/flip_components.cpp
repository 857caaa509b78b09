/*
 * Registers the flip runner's components with their fields, handlers and scene dependencies. Spawn
 * produces obstacles and counts the score, ObsMove slides them, PlayerController ends the run on
 * contact, and GameManager1 starts and restarts it.
 */
#include "game/arcade/flip/flip_components.h"

#include "game/arcade/flip/flip_names.h"
#include "game/arcade/flip/game_manager1.h"
#include "game/arcade/flip/obs_move.h"
#include "game/arcade/flip/player_controller.h"
#include "game/arcade/flip/spawn.h"
#include "platform/data/registry.h"

void registerFlipComponents(engine::ComponentRegistry& r) {
  using namespace game;
  using flip::kAdsManager;

  r.add<GameManager1>("GameManager1")
      .field("MainMenuUI", &GameManager1::MainMenuUI)
      .field("ControlsUI", &GameManager1::ControlsUI)
      .field("HUD", &GameManager1::HUD)
      .handler("StartGameZestor", &GameManager1::StartGameZestor)
      .handler("Restart", &GameManager1::Restart)
      .needsObject(kAdsManager)
      .loadsScene(flip::kSceneName);

  r.add<PlayerController>("PlayerController")
      .field("PlayerPos", &PlayerController::PlayerPos)
      .field("Sp", &PlayerController::Sp)
      .field("GameOver", &PlayerController::GameOver)
      .handler("Touch", &PlayerController::Touch)
      .needsObject(kAdsManager)
      .testsTag(flip::kObstacleTag);

  // L1 needs an entry because SpawnObstacle draws an index from 0 up to its size. respawnTime is
  // the only gap between two spawns. The score a starts at 10 unless set otherwise, so the first
  // obstacle brings it to 20.
  r.add<Spawn>("Spawn")
      .field("L1", &Spawn::L1, engine::mustNotBeEmpty)
      .field("respawnTime", &Spawn::respawnTime, engine::mustBePositive)
      .field("spawnPoint", &Spawn::spawnPoint)
      .field("Score", &Spawn::Score)
      .field("a", &Spawn::a);

  r.add<ObsMove>("ObsMove").field("moveSpeed", &ObsMove::moveSpeed);
}
