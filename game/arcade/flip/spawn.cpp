#include "game/arcade/flip/spawn.h"

#include <string>

#include "game/shared/panels.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

void Spawn::onStart() {
  // With nothing to spawn there is nothing to score either.
  if (L1.empty()) {
    reportUnset(*this, "Spawn.L1");
    return;
  }
  startRoutine(SpawnObstacle());
}

engine::Routine Spawn::SpawnObstacle() {
  co_await engine::WaitSeconds{respawnTime};
  a += POINTS_PER_OBSTACLE;
  if (Score) Score->setText(std::to_string(a));
  const engine::TemplateRef& pick = L1[world().random().range(0, static_cast<int>(L1.size()))];
  engine::GameObject* at = spawnPoint.get();
  world().spawn(pick, at ? at->position() : gameObject().position());
  // Each run waits once and hands over to a fresh run, so spawning lasts as long as we do.
  startRoutine(SpawnObstacle());
}

}  // namespace game
