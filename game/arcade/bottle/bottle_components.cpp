/*
 * Binds the bottle game's components to the names scene data uses for them. Each chain registers
 * one type, pairs field and handler names with member pointers, and declares the objects, tag or
 * scene the component relies on, using the constants from bottle_names.h.
 */
#include "game/arcade/bottle/bottle_components.h"

#include "game/arcade/bottle/bottle_movement.h"
#include "game/arcade/bottle/bottle_names.h"
#include "game/arcade/bottle/destroyer.h"
#include "game/arcade/bottle/game_manager_bottle.h"
#include "game/arcade/bottle/spawn1.h"
#include "platform/data/registry.h"

void registerBottleComponents(engine::ComponentRegistry& r) {
  using namespace game;
  using bottle::kAdsManager;
  using bottle::kGameManager;

  r.add<GameManagerBottle>("GameManagerBottle")
      .field("StartMenu", &GameManagerBottle::StartMenu)
      .field("HUD", &GameManagerBottle::HUD)
      .field("score", &GameManagerBottle::score)
      .field("ActualScore", &GameManagerBottle::ActualScore)
      .handler("StartGame1", &GameManagerBottle::StartGame1)
      .handler("Restart", &GameManagerBottle::Restart)
      .needsObject(kAdsManager)
      .loadsScene(bottle::kSceneName);

  // RespawnTime alone carries a value check here: it has to be above zero.
  r.add<Spawn1>("Spawn1")
      .field("RespawnTime", &Spawn1::RespawnTime, engine::mustBePositive)
      .field("count", &Spawn1::count)
      .field("Bottle", &Spawn1::Bottle);

  // Scene values for `rb` and `force` last only until onStart, which replaces both with the
  // bottle's own body and a random draw; `torque` and `smashEffect` keep theirs.
  r.add<BottleMovement>("BottleMovement")
      .field("rb", &BottleMovement::rb)
      .field("force", &BottleMovement::force)
      .field("torque", &BottleMovement::torque)
      .field("smashEffect", &BottleMovement::smashEffect)
      .needsObject(kGameManager);

  r.add<Destroyer>("Destroyer")
      .field("count", &Destroyer::count)
      .field("GameOver", &Destroyer::GameOver)
      .field("L1", &Destroyer::L1)
      .field("L2", &Destroyer::L2)
      .field("L3", &Destroyer::L3)
      .needsObject(kAdsManager)
      .testsTag(bottle::kBottleTag);
}
