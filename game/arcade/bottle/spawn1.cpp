#include "game/arcade/bottle/spawn1.h"

#include "game/shared/panels.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

void Spawn1::onStart() {
  if (!Bottle) {
    reportUnset(*this, "Spawn1.Bottle");
    return;
  }
  startRoutine(BottleSpawn());
}

engine::Routine Spawn1::BottleSpawn() {
  co_await engine::WaitSeconds{RespawnTime, "Spawn1.RespawnTime"};
  count = 0;
  SpawnBottle();
}

void Spawn1::SpawnBottle() {
  if (count < 1) {
    world().spawn(Bottle, gameObject().position());
    count += 1;
  }
  // Each run waits once and hands over to a fresh run, so throwing lasts as long as we do.
  startRoutine(BottleSpawn());
}

}  // namespace game
