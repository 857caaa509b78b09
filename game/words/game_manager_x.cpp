#include "game/words/game_manager_x.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/shared/game_shell.h"
#include "game/words/words_names.h"
#include "platform/core/world.h"

namespace game::words {

void GameManagerX::onStart() {
  // Requested at the start because cache returns at once and the ad may become ready only later.
  engine::AdService& ads = world().ads();
  ads.cache(kAdLocation);
  ads.cache(kAdCachedAlso);
}

void GameManagerX::Play() { showPanel(*this, "GameManagerX.MainMenuUI", MainMenuUI, false); }

void GameManagerX::Restart() {
  world().log().info("Restart");
  reloadScene(*this, kSceneName);
}

void GameManagerX::NextLevel() {
  engine::SettingsStore& store = world().store();
  store.addInt(kLevelsKey, 1);
  showPanel(*this, "GameManagerX.LevelFinishUI", LevelFinishUI, false);
  // Moving on from level k asks through Ad k; the number is read afresh for each test.
  using Ad = void (GameManagerX::*)();
  static constexpr std::array<Ad, 6> kAds = {&GameManagerX::Ad1, &GameManagerX::Ad2,
                                             &GameManagerX::Ad3, &GameManagerX::Ad4,
                                             &GameManagerX::Ad5, &GameManagerX::Ad6};
  for (int level = 1; level <= 6; ++level)
    if (store.getInt(kLevelsKey) == level) (this->*kAds[level - 1])();
}

void GameManagerX::IncorrectAnswerEnable() {
  showPanel(*this, "GameManagerX.IncorrectAnswerUI", IncorrectAnswerUI, true);
}

void GameManagerX::IncorrectAnswerDisable() {
  showPanel(*this, "GameManagerX.IncorrectAnswerUI", IncorrectAnswerUI, false);
}

void GameManagerX::ThankYou() {
  showPanel(*this, "GameManagerX.ThankYouUI", ThankYouUI, true);
  // The stored number counts the levels before the one just completed; it is read before
  // it is cleared.
  int solved = std::clamp(world().store().getInt(kLevelsKey) + 1, 0, kLevelCount);
  if (SolvedText)
    SolvedText->setText(std::to_string(solved) + " of " + std::to_string(kLevelCount) + " words");
  // The next visit starts at the first level again.
  world().store().deleteKey(kLevelsKey);
  showPanel(*this, "GameManagerX.LevelFinishUI", LevelFinishUI, false);
  Ad7();
}

void GameManagerX::showLevelCompleteAd() {
  engine::AdService& ads = world().ads();
  // If no ad is ready the request is dropped, and play goes on without waiting.
  if (ads.hasCached(kAdLocation)) ads.show(kAdLocation);
}

}  // namespace game::words
