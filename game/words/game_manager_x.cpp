#include "game/words/game_manager_x.h"

#include <array>
#include <string>

#include "game/words/words_names.h"
#include "platform/core/world.h"

namespace game::words {

void GameManagerX::onStart() {
  engine::AdService& ads = world().ads();
  ads.cache(kAdLocation);
  ads.cache(kAdCachedAlso);
}

void GameManagerX::Play() { setShown(MainMenuUI, false, "MainMenuUI"); }

void GameManagerX::Restart() {
  world().log().info("Restart");
  world().loadScene(kSceneName);
}

void GameManagerX::NextLevel() {
  engine::SettingsStore& store = world().store();
  store.setInt(kLevelsKey, store.getInt(kLevelsKey) + 1);
  setShown(LevelFinishUI, false, "LevelFinishUI");
  // Moving on from level k asks through Ad k; the number is read afresh for each test.
  using Ad = void (GameManagerX::*)();
  static constexpr std::array<Ad, 6> kAds = {&GameManagerX::Ad1, &GameManagerX::Ad2,
                                             &GameManagerX::Ad3, &GameManagerX::Ad4,
                                             &GameManagerX::Ad5, &GameManagerX::Ad6};
  for (int level = 1; level <= 6; ++level)
    if (store.getInt(kLevelsKey) == level) (this->*kAds[level - 1])();
}

void GameManagerX::IncorrectAnswerEnable() {
  setShown(IncorrectAnswerUI, true, "IncorrectAnswerUI");
}

void GameManagerX::IncorrectAnswerDisable() {
  setShown(IncorrectAnswerUI, false, "IncorrectAnswerUI");
}

void GameManagerX::ThankYou() {
  setShown(ThankYouUI, true, "ThankYouUI");
  // The next visit starts at the first level again.
  world().store().deleteKey(kLevelsKey);
  setShown(LevelFinishUI, false, "LevelFinishUI");
  Ad7();
}

void GameManagerX::showLevelCompleteAd() {
  engine::AdService& ads = world().ads();
  if (ads.hasCached(kAdLocation)) ads.show(kAdLocation);
}

void GameManagerX::setShown(const engine::ObjectRef& panel, bool shown, const char* field) {
  if (engine::GameObject* o = panel.get()) {
    o->setActive(shown);
    return;
  }
  world().log().error(gameObject().path() + ": GameManagerX." + field + " is not set in the scene");
}

}  // namespace game::words
