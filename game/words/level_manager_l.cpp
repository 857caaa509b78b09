/*
 * Polls the stored level number every frame and switches the level objects to match, so a change
 * made by another component takes effect without a call to this one.
 */
#include "game/words/level_manager_l.h"

#include <string>

#include "game/shared/panels.h"
#include "game/words/words_names.h"
#include "platform/core/world.h"

namespace game::words {

engine::ObjectRef& LevelManagerL::level(int number) {
  engine::ObjectRef* levels[kLevelCount] = {&L1, &L2, &L3, &L4, &L5, &L6, &L7};
  // Numbers start at 1; there is no range check, so 0 must not get here.
  return *levels[number - 1];
}

void LevelManagerL::onCreate() {
  for (int n = 1; n <= kLevelCount; ++n)
    if (!level(n))
      reportUnset(*this, "LevelManagerL.L" + std::to_string(n));
}

void LevelManagerL::onUpdate() {
  engine::SettingsStore& store = world().store();
  // Stored number k (0..6) shows level k + 1 and hides level k; others change nothing.
  for (int stored = 0; stored < kLevelCount; ++stored) {
    if (store.getInt(kLevelsKey) != stored) continue;
    // Stored number 0 has no level before it to hide.
    if (stored > 0) hidePanels({level(stored)});
    showPanels({level(stored + 1)});
  }
}

}  // namespace game::words
