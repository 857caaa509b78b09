/*
 * Logs the stored value before overwriting it with 0, so the log still shows the previous one.
 */
#include "game/road/initializer.h"

#include <string>

#include "game/road/road_names.h"
#include "platform/core/world.h"

namespace game {

void Initializer::onStart() {
  engine::SettingsStore& store = world().store();
  world().log().info(std::to_string(store.getInt(road::kCarKey)));
  store.setInt(road::kCarKey, 0);
}

}  // namespace game
