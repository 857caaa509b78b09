#include "game/arcade/crate/spawner.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

void Spawner::onStart() { startRoutine(Spawn()); }

engine::Routine Spawner::Spawn() {
  co_await engine::WaitSeconds{SpawnRate};
  if (Enemy.empty()) {
    // Validation refuses such a scene; one line, and no drops, rather than a bad index.
    world().log().error("Spawner: no templates in Enemy, nothing to drop");
    co_return;
  }
  int pick = world().random().range(0, static_cast<int>(Enemy.size()));
  world().spawn(Enemy[pick], gameObject().position(), engine::Quat::zRotation(DROP_TURN));
  startRoutine(Spawn());
}

}  // namespace game
