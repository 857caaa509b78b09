// One player's session through the real build, from the start screen: levels won and
// lost with a finger on the slider, the buttons of the end panels, and what the player
// sees and the store keeps after each.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/game/balls/balls_run.h"

namespace balls_test {
namespace {

class BallsSession : public ::testing::Test {
 protected:
  void SetUp() override {
    run.ads().setCached("Level Complete");
    run.ads().setCached("Game Over");
    run.ads().setShowConsumes(false);
    run.frames(1);
  }

  // Plays the open level to its end, catching or missing every ball, and waits for the
  // end panel; what it shows then.
  void playToEnd(bool win) {
    const char* panel = win ? "Canvas/Win" : "Canvas/Lose";
    ASSERT_TRUE(run.steerUntil(!win, [&] { return win ? run.ui()->winner : run.ui()->loser; }, 90));
    ASSERT_TRUE(run.runUntil([&] { return run.shown(panel); }, 1.2f));
    run.seconds(1.5f);  // the panel stays, and the level's effects stay single
    EXPECT_TRUE(run.shown(panel));
    EXPECT_FALSE(run.shown(win ? "Canvas/Lose" : "Canvas/Win"));
    EXPECT_FALSE(run.shown("Canvas/HUD"));
    EXPECT_FALSE(run.shown("Canvas/Tutorial"));
  }
  // The level scene the player is in, after a frame of it: its number and coins as shown.
  void expectLevel(const std::string& scene, int number, int coinsWorth) {
    run.frames(1);
    EXPECT_EQ(run.world().activeSceneName(), scene);
    EXPECT_EQ(run.text("Canvas/HUD/LevelNo"), std::to_string(number));
    EXPECT_EQ(run.text("Canvas/HUD/Coins"), std::to_string(coinsWorth));
    EXPECT_EQ(run.stored("currentLvlNo"), number);
  }
  int shownAds(const std::string& location) { return countOf(run.ads().shown(), location); }
  int adLines() { return countOf(run.logLines(), "AD"); }

  BallsRun run;
};

TEST_F(BallsSession, FromTheStartScreenThroughWonAndLostLevelsToTheRandomOnes) {
  // First launch: Play opens level 1 with its tutorial.
  EXPECT_EQ(run.world().activeSceneName(), "Start");
  run.click("PlayButton");
  EXPECT_EQ(countOf(run.logLines(), "Less"), 1);
  expectLevel("Level1", 1, 10);
  EXPECT_EQ(run.stored("currentLvl"), 1);
  EXPECT_EQ(run.stored("currentCoins"), 0);
  EXPECT_TRUE(run.shown("Canvas/Tutorial"));
  EXPECT_EQ(run.label("Canvas/Tutorial/Timer"), "3");

  // Level 1 won: its target caught.
  const int firstTarget = run.target();
  playToEnd(true);
  EXPECT_EQ(run.label("Canvas/Win/Caught"), std::to_string(firstTarget));
  EXPECT_EQ(run.stored("currentLvl"), 2);
  EXPECT_EQ(run.stored("currentLvlNo"), 1);
  EXPECT_EQ(run.stored("currentCoins"), 0);
  EXPECT_EQ(shownAds("Level Complete"), 1);
  EXPECT_EQ(adLines(), 1);

  // Next: level 2, and the best catch of level 1 kept on the way.
  run.click("NextButton");
  expectLevel("Level2", 2, 15);
  EXPECT_EQ(run.stored("HighScore"), firstTarget);
  EXPECT_EQ(run.label("Canvas/HUD/HighScore"), "HighScore " + std::to_string(firstTarget));
  EXPECT_TRUE(run.shown("Canvas/HUD"));
  EXPECT_FALSE(run.shown("Canvas/Tutorial"));

  // Level 2 lost: ten balls missed, its coins awarded once, no level gained.
  playToEnd(false);
  EXPECT_EQ(run.lifeBar()->value(), 0);
  EXPECT_FALSE(run.shown("Canvas/Controller"));
  EXPECT_EQ(run.label("Canvas/Lose/Caught"), "0");
  EXPECT_EQ(run.stored("currentCoins"), 15);
  EXPECT_EQ(run.stored("currentLvl"), 2);
  EXPECT_EQ(shownAds("Game Over"), 1);
  EXPECT_EQ(adLines(), 2);

  // Again: the same level afresh, the progress as it was.
  run.click("AgainButton");
  expectLevel("Level2", 2, 15);
  EXPECT_EQ(run.lifeBar()->value(), 100);
  EXPECT_TRUE(run.shown("Canvas/Controller"));
  EXPECT_EQ(run.catcher()->score, 0);
  EXPECT_EQ(run.stored("currentCoins"), 15);
  EXPECT_EQ(run.stored("HighScore"), firstTarget);  // a lost run of none beats nothing

  // Won the second time, then every level to the last in build order.
  const int coinsWorth[] = {0, 10, 15, 20, 25, 30, 40};
  int mostCaught = firstTarget;
  for (int level = 2; level <= kTotalLevels; ++level) {
    SCOPED_TRACE(level);
    mostCaught = std::max(mostCaught, run.target());
    playToEnd(true);
    EXPECT_EQ(run.stored("currentLvl"), level + 1);
    run.click("NextButton");
    if (level < kTotalLevels) expectLevel("Level" + std::to_string(level + 1), level + 1, coinsWorth[level + 1]);
  }
  EXPECT_EQ(shownAds("Level Complete"), kTotalLevels);
  EXPECT_EQ(shownAds("Game Over"), 1);
  EXPECT_EQ(adLines(), kTotalLevels + 1);
  EXPECT_EQ(run.stored("currentCoins"), 15);
  EXPECT_EQ(run.stored("HighScore"), mostCaught);  // the largest target, caught in one run

  // Past the last level: a random one of 2..6, the level number still counting up.
  EXPECT_EQ(countOf(run.logLines(), "More"), 1);
  int index = run.world().activeSceneIndex();
  EXPECT_GE(index, 2);
  EXPECT_LE(index, kTotalLevels);
  expectLevel("Level" + std::to_string(index), kTotalLevels + 1, coinsWorth[index]);
  playToEnd(false);
  EXPECT_EQ(run.stored("currentCoins"), 15 + coinsWorth[index]);
  run.click("AgainButton");
  expectLevel("Level" + std::to_string(index), kTotalLevels + 1, coinsWorth[index]);
  playToEnd(true);
  EXPECT_EQ(run.stored("currentLvl"), kTotalLevels + 2);
  run.click("NextButton");
  EXPECT_EQ(countOf(run.logLines(), "More"), 2);
  index = run.world().activeSceneIndex();
  EXPECT_GE(index, 2);
  EXPECT_LE(index, kTotalLevels);
  expectLevel("Level" + std::to_string(index), kTotalLevels + 2, coinsWorth[index]);
  EXPECT_EQ(shownAds("Game Over"), 2);
  EXPECT_EQ(shownAds("Level Complete"), kTotalLevels + 1);
  EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

}  // namespace
}  // namespace balls_test
