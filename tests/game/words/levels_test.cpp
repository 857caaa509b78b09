// The puzzle's frame through the real Glyphquiz scene: the stored level number and the
// shown level object, the next-level, restart and thank-you flow, and the interstitials.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/runtime/modules.h"
#include "game/words/create_words.h"
#include "game/words/game_manager_x.h"
#include "tests/game/words/words_run.h"

namespace words_test {
namespace {

const std::vector<std::string> kWords = {"SUN", "CAT", "FISH", "BOAT", "HOUSE", "CROWN", "ROCKET"};
const std::vector<std::string> kAsk = {"cached? Level Complete yes", "show Level Complete"};

std::vector<std::string> times(int n, const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.insert(out.end(), lines.begin(), lines.end());
  return out;
}

// Spells the shown level's word and taps the check button.
void solve(WordsRun& w, int level) {
  w.clickAll(w.tilesSpelling(kWords[level - 1]));
  w->click("CheckLevelButton");
}

class StoredLevel : public ::testing::TestWithParam<int> {};

TEST_P(StoredLevel, ShowsTheMatchingLevelObjectOnly) {
  int stored = GetParam();
  WordsRun w(stored);
  EXPECT_EQ(w.shownLevel(), WordsRun::level(stored + 1));
  EXPECT_EQ(w.letterOf("1").size(), 1u);
  EXPECT_TRUE(w->errors().empty());
}
INSTANTIATE_TEST_SUITE_P(EveryLevel, StoredLevel, ::testing::Range(0, 7));

// The answer names tiles, so a word with a letter on two tiles reads right in two
// orders of which one is wrong. Every level's answer must read its word, repeat no letter,
// and find each letter on exactly one of the twelve tiles.
TEST(PuzzleLevels, EveryLevelSpellsItsWordWithOneTilePerLetter) {
  for (int level = 1; level <= 7; ++level) {
    const std::string& word = kWords[level - 1];
    SCOPED_TRACE(word);
    WordsRun w(level - 1);
    w->click("@Play");
    std::string letters;
    for (int k = 1; k <= 12; ++k) letters += w.letterOf(std::to_string(k));
    ASSERT_EQ(letters.size(), 12u) << letters;
    EXPECT_FALSE(w->find("13"));
    auto* levelWords = w->find(WordsRun::level(level))->getComponent<game::words::CreateWords>();
    ASSERT_NE(levelWords, nullptr);
    std::string answer;
    for (auto& tile : levelWords->WinCode1) answer += w.letterOf(tile);
    EXPECT_EQ(answer, word);
    for (char ch : word) {
      EXPECT_EQ(std::count(word.begin(), word.end(), ch), 1) << ch << " repeats";
      EXPECT_EQ(std::count(letters.begin(), letters.end(), ch), 1)
          << ch << " on the tiles " << letters;
    }
    solve(w, level);
    EXPECT_EQ(w.logCount("Level Complete!!!!!"), 1);
  }
}

TEST(PuzzleLevels, StoredNumberAboveSixShowsNoLevelAndNextAsksForNoAd) {
  for (int stored : {7, 12}) {
    WordsRun w(stored);
    w->frames(5);
    for (int n = 1; n <= 7; ++n) EXPECT_FALSE(w->shown(WordsRun::level(n))) << stored;
    w->clearEvents();
    auto* manager = w->find("GameManagerPi")->getComponent<game::words::GameManagerX>();
    w->runtime().post([manager] { manager->NextLevel(); });
    w->frames(2);
    EXPECT_EQ(w->store().getInt("Levels"), stored + 1);
    EXPECT_TRUE(w->adCalls().empty());
    for (int n = 1; n <= 7; ++n) EXPECT_FALSE(w->shown(WordsRun::level(n)));
  }
}

TEST(PuzzleLevels, NextPastTheLastLevelAsksForNoAdAndKeepsItShown) {
  WordsRun w(6);
  w->clearEvents();
  auto* manager = w->find("GameManagerPi")->getComponent<game::words::GameManagerX>();
  w->runtime().post([manager] { manager->NextLevel(); });
  w->frames(2);
  EXPECT_EQ(w->store().getInt("Levels"), 7);
  EXPECT_TRUE(w->adCalls().empty());
  EXPECT_EQ(w.shownLevel(), "Level7");
}

TEST(PuzzleLevels, NextFromLevelThreeStoresThreeAsksForAnAdAndSwapsTheLevels) {
  WordsRun w(2);
  w->click("@Play");
  solve(w, 3);
  ASSERT_TRUE(w->shown("Canvas/LevelFinished"));
  w->clearEvents();
  w->click("@NextLevel");  // fires on the release; the level step runs later in that frame
  EXPECT_EQ(w->store().getInt("Levels"), 3);
  EXPECT_FALSE(w->shown("Canvas/LevelFinished"));
  EXPECT_EQ(w->adCalls(), kAsk);
  EXPECT_EQ(w.shownLevel(), "Level4");
  EXPECT_FALSE(w->shown("Level3"));
}

TEST(PuzzleLevels, EachCompletedLevelAsksTwice) {
  WordsRun w;
  w->click("@Play");
  for (int level = 1; level <= 6; ++level) {
    SCOPED_TRACE(level);
    w->clearEvents();
    solve(w, level);
    EXPECT_EQ(w->adCalls(), kAsk) << "at completion";
    w->clearEvents();
    w->click("@NextLevel");
    EXPECT_EQ(w->adCalls(), kAsk) << "on next";
    EXPECT_EQ(w->store().getInt("Levels"), level);
    w->frames(1);
    EXPECT_EQ(w.shownLevel(), WordsRun::level(level + 1));
  }
}

TEST(PuzzleLevels, LastLevelAsksTwiceAtCompletionAndClearsTheProgress) {
  WordsRun w(6);
  w->click("@Play");
  ASSERT_EQ(w.shownLevel(), "Level7");
  w->clearEvents();
  solve(w, 7);
  EXPECT_EQ(w.logCount("Level Complete!!!!!"), 1);
  EXPECT_EQ(w->adCalls(), times(2, kAsk));
  EXPECT_TRUE(w->shown("Canvas/ThankYou"));
  EXPECT_EQ(w->label("Canvas/ThankYou/Solved"), "7 of 7 words");
  EXPECT_FALSE(w->shown("Canvas/LevelFinished"));
  EXPECT_FALSE(w->store().hasKey("Levels"));
  // The first level comes back under the panel; the last stays until the scene reloads.
  w->frames(1);
  EXPECT_TRUE(w->shown("Level1"));
  EXPECT_TRUE(w->shown("Level7"));

  w->click("PlayAgainButton");  // the panel covers the header's restart button
  w->frames(1);
  EXPECT_EQ(w.logCount("Restart"), 1);
  EXPECT_EQ(w.shownLevel(), "Level1");
  EXPECT_FALSE(w->shown("Canvas/ThankYou"));
}

// The thank-you panel hides the first level that comes back under it: taps there, even
// ones that would spell its word, reach no tile and ask for no ad.
TEST(PuzzleLevels, TapsOnTheThankYouPanelReachNoHiddenLevel) {
  WordsRun w(6);
  w->click("@Play");
  solve(w, 7);
  w->frames(1);
  ASSERT_TRUE(w->shown("Canvas/ThankYou"));
  ASSERT_TRUE(w->shown("Level1"));
  w->clearEvents();
  auto tapAt = [&w](const std::string& path) {
    auto point = engine::modules::screenPointOf(*w->world().findPath(path));
    ASSERT_TRUE(point);
    w->tap(point->x, point->y);
  };
  // The first level's own tiles spelling its word (the last level's share their names).
  std::vector<std::string> sun;
  for (char letter : kWords[0])
    for (int k = 1; k <= 12; ++k)
      if (w->label("Level1/" + std::to_string(k) + "/Letter") == std::string(1, letter))
        sun.push_back("Level1/" + std::to_string(k));
  ASSERT_EQ(sun.size(), 3u);
  for (auto& tile : sun) tapAt(tile);
  tapAt("Level1/CheckLevelButton");
  EXPECT_EQ(w.logCount("Level Complete!!!!!"), 0);
  EXPECT_TRUE(w->adCalls().empty());
  EXPECT_FALSE(w->shown("Canvas/LevelFinished"));
  for (auto& tile : sun)
    EXPECT_TRUE(samePlace(w.at(tile), w.at("Level1/LetterRow/Home" + tile.substr(7))));
}

TEST(PuzzleLevels, RestartKeepsTheLevelAndSendsItsTilesHome) {
  WordsRun w(2);
  w->click("@Play");
  auto fish = w.tilesSpelling("FISH");
  w.clickAll({fish[0], fish[1]});
  ASSERT_TRUE(samePlace(w.tile(fish[0]), w.slot(1)));
  w->clearEvents();
  w->click("@Restart");
  w->frames(1);
  EXPECT_EQ(w.logCount("Restart"), 1);
  EXPECT_EQ(w->store().getInt("Levels"), 2);
  EXPECT_EQ(w.shownLevel(), "Level3");
  EXPECT_TRUE(w->shown("Canvas/MainMenu"));
  for (auto& t : fish) EXPECT_TRUE(samePlace(w.tile(t), w.home(t)));
  // The fresh scene caches again before its first frame.
  auto ads = w->adCalls();
  EXPECT_EQ(std::count(ads.begin(), ads.end(), "cache Level Complete"), 1);
}

TEST(PuzzleLevels, NoCachedAdLetsThePuzzleGoOnAtOnce) {
  WordsRun w;
  w->ads().setCached("Level Complete", false);
  w->click("@Play");
  w->clearEvents();
  solve(w, 1);
  EXPECT_TRUE(w->shown("Canvas/LevelFinished"));
  EXPECT_EQ(w->adCalls(), (std::vector<std::string>{"cached? Level Complete no"}));
  w->click("@NextLevel");
  w->frames(1);
  EXPECT_EQ(w.shownLevel(), "Level2");
}

}  // namespace
}  // namespace words_test
