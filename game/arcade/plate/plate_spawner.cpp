#include "game/arcade/plate/plate_spawner.h"

#include "game/shared/panels.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

void PlateSpawner::onStart() {
  if (!plate) {
    reportUnset(*this, "PlateSpawner.plate");
    return;
  }
  startRoutine(SpawnStart());
}

engine::Routine PlateSpawner::SpawnStart() {
  co_await engine::WaitSeconds{WaitTime};
  engine::GameObject* at = spawnPoint.get();
  world().spawn(plate, at ? at->position() : gameObject().position());
  // Each run waits once and hands over to a fresh run, so plates come as long as we do.
  startRoutine(SpawnStart());
}

}  // namespace game
