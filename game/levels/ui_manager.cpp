#include "game/levels/ui_manager.h"

#include <string>

#include "game/levels/levels_names.h"
#include "game/shared/ad_locations.h"
#include "game/shared/panels.h"
#include "platform/core/number_text.h"
#include "platform/core/world.h"

namespace game::levels {

namespace {

void setText(const engine::ComponentRef<engine::TextLabel>& label, std::string text) {
  if (label) label->setText(std::move(text));
}

void showAdIfCached(engine::World& world, std::string_view location) {
  if (world.ads().hasCached(location)) world.ads().show(location);
}

}  // namespace

void UIManager::onStart() {
  engine::SettingsStore& store = world().store();
  if (reset) {
    store.setInt(kLevelKey, 1);
    store.setInt(kLevelNoKey, 1);
  }
  world().ads().cache(kAdLevelComplete);
  world().ads().cache(kAdGameOver);
  if (store.getInt(kLevelKey) <= 0) store.setInt(kLevelKey, 1);
  if (store.getInt(kLevelNoKey) <= 0) store.setInt(kLevelNoKey, 1);
  if (store.getInt(kCoinsKey) <= 0) store.setInt(kCoinsKey, 0);
  if (tutorialOn) {
    hidePanels({HUD});
    showPanels({Tutorial});
  }
}

void UIManager::onUpdate() {
  if (tutorialOn) {
    // The "0" format: a countdown just past zero shows "0", never "-0".
    setText(timerCount, engine::roundedText(tutorialTimerValue));
    if (tutorialTimerValue <= 0) {
      hidePanels({Tutorial});
      showPanels({HUD});
    } else {
      tutorialTimerValue -= world().time().deltaTime();
    }
  }
  setText(levelNoCount, engine::intText(world().store().getInt(kLevelNoKey)));
  setText(coinText, engine::intText(coinCount));
  startRoutine(Delay());
}

// One run starts every frame; while the level ends about a second's worth of runs wait
// at once, and `once` and `coinsAwarded` make their effects happen a single time.
engine::Routine UIManager::Delay() {
  if (winner) {
    hidePanels({HUD, Tutorial});
    co_await engine::WaitSeconds{1};
    showPanels({Win});
    if (!once) {
      world().store().addInt(kLevelKey, 1);
      world().log().info("AD");
      showAdIfCached(world(), kAdLevelComplete);
      once = true;
    }
    if (!loser) co_return;
  } else if (!loser) {
    co_return;
  }
  if (!coinsAwarded) {
    world().store().addInt(kCoinsKey, coinCount, /*atLeast=*/0);
    coinsAwarded = true;
  }
  hidePanels({HUD, Tutorial});
  co_await engine::WaitSeconds{1};
  showPanels({Lose});
  if (!once) {
    world().log().info("AD");
    showAdIfCached(world(), kAdGameOver);
    once = true;
  }
}

void UIManager::Play() { loadChosenLevel(); }

void UIManager::Next() {
  world().store().addInt(kLevelNoKey, 1);
  loadChosenLevel();
}

void UIManager::Again() { world().loadScene(world().activeSceneIndex()); }

// Levels go in build order once; past the last, a random one of 2..totalLevels.
void UIManager::loadChosenLevel() {
  int level = world().store().getInt(kLevelKey);
  if (level > totalLevels) {
    world().log().info("More");
    world().loadScene(world().random().range(2, totalLevels + 1));
  } else {
    world().log().info("Less");
    world().loadScene(level);
  }
}

}  // namespace game::levels
