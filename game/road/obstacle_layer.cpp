/*
 * Lays obstacle groups ahead of the player. A routine waits and calls SpawnNext, which works out a
 * point, draws a template and remembers the copy's y and height for the next point.
 */
#include "game/road/obstacle_layer.h"

#include <algorithm>
#include <string>

#include "game/shared/panels.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics2d/collider2d.h"

namespace game {

namespace {
inline constexpr std::string_view kRoutineLine = "Coroutine";
inline constexpr std::string_view kSpawnLine = "Before Spawn";
}  // namespace

void ObstacleLayer::onStart() { startRoutine(Spawn()); }

engine::Routine ObstacleLayer::Spawn() {
  // The flag is read before each wait, so clearing it during a wait still lets one more attempt
  // through.
  while (spawn) {
    world().log().info(kRoutineLine);
    co_await engine::WaitSeconds{PERIOD};
    SpawnNext();
  }
}

void ObstacleLayer::SpawnNext() {
  std::erase_if(lastPlatform, [](const engine::ObjectRef& r) { return !r; });
  if (!lastPlatform.empty()) a = lastPlatform.back();
  engine::Random& random = world().random();
  if (spawned_ == 0) {
    spawnPoint = {constants_.x, constants_.firstY, 0};
  } else {
    // With the last group at y 215, height 50 and gaps of 100 to 200, the next lands between 365
    // and 465.
    float gap = random.range(lastHeight_ + constants_.gapMin, lastHeight_ + constants_.gapMax);
    spawnPoint = {constants_.x, lastY_ + gap, 0};
  }
  engine::GameObject* who = player.get();
  if (!who || who->position().x >= MAX_PLAYER_X) return;
  if (Obstacles.empty()) return;  // refused by validation; nothing to draw from
  int i = random.range(0, static_cast<int>(Obstacles.size()) - 1);
  // `previousNo` starts at 0, so a first draw of 0 is skipped too.
  if (i == previousNo) return;
  previousNo = i;
  b = Obstacles[static_cast<std::size_t>(i)];
  world().log().info(kSpawnLine);
  engine::GameObject* copy = world().spawn(b, spawnPoint);
  if (!copy) return;
  world().destroy(copy, GROUP_LIFETIME);
  lastPlatform.emplace_back(copy);
  a = copy;
  ++spawned_;
  lastY_ = copy->position().y;
  auto* box = copy->getComponent<engine::BoxCollider2D>();
  if (!box) reportUnset(*this, std::string(constants_.className) + ".Obstacles box collider on " + copy->name());
  // Without a box the height counts as 0 and the next group is placed by the gap alone.
  lastHeight_ = box ? box->size().y : 0;
}

}  // namespace game
