// The play inside a level: balls dropped from the ball's height at random x, the basket
// following the slider, caught balls counted, missed ones draining the life bar, and the
// best catch kept under "HighScore".
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "tests/game/balls/balls_run.h"

namespace balls_test {
namespace {

TEST(BallsDrops, EveryBallStartsAtTheBallsHeightInsideTheDropRangeAtDepthZero) {
  BallsRun run("Level6");
  run.frames(1);
  const float height = run.world().findPath("Ball")->position().y;
  int seen = 0;
  float lowestX = 10, highestX = -10;
  std::set<std::pair<std::uint32_t, std::uint32_t>> counted;
  for (int i = 0; i < 60 * 20; ++i) {
    run.steer(false);  // a player who catches keeps the run, and the drops, going
    for (engine::GameObject* b : run.world().findObjectsWithTag("ball")) {
      if (!counted.insert({b->handle().index, b->handle().generation}).second) continue;
      ++seen;
      // Seen in the frame after it was dropped: at most one frame of fall below the top.
      EXPECT_NEAR(b->position().y, height, 0.05f);
      EXPECT_EQ(b->position().z, 0);
      EXPECT_GE(b->position().x, GameManager::DROP_MIN_X);
      EXPECT_LE(b->position().x, GameManager::DROP_MAX_X);
      lowestX = std::min(lowestX, b->position().x);
      highestX = std::max(highestX, b->position().x);
    }
  }
  EXPECT_GT(seen, 15);
  EXPECT_LT(lowestX, -1.5f);  // spread over the range
  EXPECT_GT(highestX, 0.8f);
}

TEST(BallsDrops, TheFirstBallFallsJustAfterTheDelayAndNonePileUp) {
  BallsRun run("Level2");
  const float delay = run.manager()->ballDelay;
  run.frames(1);
  run.seconds(delay - 0.05f);
  EXPECT_EQ(run.balls(), 0);
  ASSERT_TRUE(run.runUntil([&] { return run.balls() == 1; }, 0.2f));
  // Every ball that leaves play is gone: caught, landed or out of view.
  run.seconds(30);
  EXPECT_LE(run.balls(), 3);
}

TEST(BallsCatcher, FollowsTheSliderUntilTheRunEnds) {
  BallsRun run("Level3");
  run.frames(1);
  engine::GameObject* basket = run.find("Catcher");
  const float y = basket->position().y;
  for (float x : {-2.56f, 1.81f, 0.3f}) {
    run.controller()->setValue(x);
    run.frames(1);
    EXPECT_FLOAT_EQ(basket->position().x, x);
    EXPECT_FLOAT_EQ(basket->position().y, y);
  }
  run.ground()->play = false;
  run.controller()->setValue(-1);
  run.frames(1);
  EXPECT_FLOAT_EQ(basket->position().x, 0.3f);
}

TEST(BallsCatcher, CountsEveryCaughtBallOnBothLabels) {
  BallsRun run("Level6");
  run.frames(1);
  ASSERT_TRUE(run.steerUntil(false, [&] { return run.catcher()->score >= 4; }, 30));
  EXPECT_EQ(run.catcher()->score, 4);
  run.frames(1);
  EXPECT_EQ(run.label("Canvas/HUD/Score"), "4");
  EXPECT_EQ(run.text("Canvas/Win/Caught"), "4");
  EXPECT_EQ(run.lifeBar()->value(), 100);  // a steady player misses none
}

TEST(BallsGround, TheTenthMissedBallEmptiesTheLifeBarAndEndsTheRun) {
  BallsRun run("Level6");
  run.frames(1);
  ASSERT_TRUE(run.steerUntil(true, [&] { return run.lifeBar()->value() <= 10; }, 60));
  EXPECT_EQ(run.lifeBar()->value(), 10);
  EXPECT_TRUE(run.ground()->play);
  EXPECT_FALSE(run.ui()->loser);
  ASSERT_TRUE(run.steerUntil(true, [&] { return run.lifeBar()->value() == 0; }, 10));
  run.frames(1);
  EXPECT_FALSE(run.ground()->play);
  EXPECT_TRUE(run.ui()->loser);
  EXPECT_FALSE(run.shown("Canvas/Controller"));
  EXPECT_EQ(run.catcher()->score, 0);
  // No more drops once the run is over.
  run.seconds(3);
  EXPECT_EQ(run.balls(), 0);
}

TEST(BallsLevelEnd, TheLosePanelShowsTheBallsCaughtInThatRound) {
  // Three caught, then every ball let fall; the level played again, every ball let fall.
  BallsRun run("Level6");
  run.frames(1);
  ASSERT_TRUE(run.steerUntil(false, [&] { return run.catcher()->score >= 3; }, 30));
  ASSERT_TRUE(run.steerUntil(true, [&] { return run.shown("Canvas/Lose"); }, 60));
  const int caught = run.catcher()->score;
  EXPECT_GE(caught, 3);
  EXPECT_EQ(run.text("Canvas/Lose/Caught"), std::to_string(caught));

  run.click("AgainButton");
  run.frames(1);
  ASSERT_FALSE(run.shown("Canvas/Lose"));
  ASSERT_TRUE(run.steerUntil(true, [&] { return run.shown("Canvas/Lose"); }, 60));
  EXPECT_LT(run.catcher()->score, caught);
  EXPECT_EQ(run.text("Canvas/Lose/Caught"), std::to_string(run.catcher()->score));
}

TEST(BallsGround, ABallIsRetaggedAtItsFirstTouchSoItCountsOnce) {
  BallsRun run("Level2");
  run.frames(1);
  ASSERT_TRUE(run.steerUntil(true, [&] { return run.lifeBar()->value() < 100; }, 10));
  EXPECT_EQ(run.lifeBar()->value(), 90);
  // The touching ball bounced or rested one frame more, and still cost only 10.
  run.frames(1);
  EXPECT_GE(run.lifeBar()->value(), 80);
  int spent = 0;
  for (engine::GameObject* o : run.world().allObjects()) spent += o->tag() == "NotBall";
  EXPECT_EQ(spent, 0);  // and it is gone
}

TEST(BallsLevelEnd, BallsStillFallingAfterAWinNeitherCountNorDrain) {
  BallsRun run("Level1");
  run.frames(1);
  ASSERT_TRUE(run.steerUntil(false, [&] { return run.ui()->winner; }, 60));
  const int score = run.catcher()->score;
  const float life = run.lifeBar()->value();
  EXPECT_EQ(score, run.target());
  // The player lets everything fall now.
  run.seconds(5);
  EXPECT_EQ(run.catcher()->score, score);
  EXPECT_EQ(run.lifeBar()->value(), life);
  EXPECT_TRUE(run.shown("Canvas/Win"));
  EXPECT_FALSE(run.shown("Canvas/Lose"));
  EXPECT_EQ(run.balls(), 0);
}

struct BestCase {
  const char* what;
  std::optional<int> stored;
  int caught;
  int want;
  bool saved;
};

TEST(BallsHighScore, WrittenWhenTheLevelIsLeftOnlyIfBeatenAndSavedAtOnce) {
  const BestCase cases[] = {
      {"nothing stored", {}, 2, 2, true},
      {"equal to the best", 3, 3, 3, false},
      {"one more than the best", 3, 4, 4, true},
      {"below the best", 9, 2, 9, false},
  };
  for (const BestCase& c : cases) {
    SCOPED_TRACE(c.what);
    BallsRun run("Level6");
    if (c.stored) run.store().setInt("HighScore", *c.stored);
    run.frames(1);
    EXPECT_EQ(run.label("Canvas/HUD/HighScore"), "HighScore " + std::to_string(c.stored.value_or(0)));
    ASSERT_TRUE(run.steerUntil(false, [&] { return run.catcher()->score >= c.caught; }, 30));
    EXPECT_EQ(run.store().hasKey("HighScore"), c.stored.has_value());  // not before leaving
    const int saves = run.store().saves();
    run.catcher()->setEnabled(false);
    EXPECT_EQ(run.stored("HighScore"), c.want);
    EXPECT_EQ(run.store().saves() - saves, c.saved ? 1 : 0);
    EXPECT_EQ(run.catcher(), nullptr);
  }
}

TEST(BallsHighScore, LeavingTheLevelWritesABeatenBest) {
  BallsRun run("Level6");
  run.store().setInt("HighScore", 1);
  run.frames(1);
  ASSERT_TRUE(run.steerUntil(false, [&] { return run.catcher()->score >= 3; }, 30));
  run.ui()->Again();
  run.frames(1);
  EXPECT_EQ(run.stored("HighScore"), 3);
  EXPECT_EQ(run.label("Canvas/HUD/HighScore"), "HighScore 3");
}

TEST(BallsHighScore, ResetWipesTheStoredBestEveryFrameAfterShowingIt) {
  BallsRun run("Level2");
  run.store().setInt("HighScore", 12);
  run.manager()->Reset = true;
  run.frames(1);
  EXPECT_EQ(run.label("Canvas/HUD/HighScore"), "HighScore 12");
  EXPECT_EQ(run.stored("HighScore"), 0);
  run.store().setInt("HighScore", 5);
  run.frames(1);
  EXPECT_EQ(run.stored("HighScore"), 0);
}

}  // namespace
}  // namespace balls_test
