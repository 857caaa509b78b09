// The play inside a level: balls dropped from the ball's height at random x, the basket
// following the slider, caught balls counted, missed ones draining the life bar, and the
// best catch kept under "HighScore".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>
#include <optional>
#include <set>
#include <string>

#include "platform/physics3d/physics3d.h"
#include "tests/game/balls/balls_run.h"

namespace balls_test {
namespace {

TEST(BallsDrops, EveryBallStartsAtTheBallsHeightAtDepthZeroSpreadOverTheWholeDropRange) {
  int seen = 0;
  float lowestX = 10, highestX = -10;
  // Three runs, for enough drops that a range narrowed at either end would show.
  for (std::uint64_t seed : {1, 2, 3}) {
    BallsRun run("Level6", seed);
    run.frames(1);
    const float height = run.world().findPath("Ball")->position().y;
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
  }
  ASSERT_GT(seen, 50);
  // Uniform over 4.37 units: 50 drops all missing the last 0.25 at one end is a 5 % chance
  // at any seed, and these seeds reach both ends.
  EXPECT_LT(lowestX, GameManager::DROP_MIN_X + 0.25f);
  EXPECT_GT(highestX, GameManager::DROP_MAX_X - 0.25f);
}

TEST(BallsDrops, TheFirstBallFallsJustAfterTheDelayThenOneEveryDelayAndNonePileUp) {
  BallsRun run("Level2");
  const float delay = run.manager()->ballDelay;
  run.frames(1);
  run.seconds(delay - 0.05f);
  EXPECT_EQ(run.balls(), 0);
  ASSERT_TRUE(run.runUntil([&] { return run.balls() == 1; }, 0.2f));
  // Each dropped copy's first and last frame in the world, whatever its tag has become;
  // the basket stays where it is.
  struct Life {
    int first, last;
  };
  std::map<std::pair<std::uint32_t, std::uint32_t>, Life> lives;
  const engine::GameObject* model = run.world().findPath("Ball");
  const int frames = 60 * 30;
  for (int f = 0; f < frames; ++f) {
    for (engine::GameObject* b : run.world().allObjects()) {
      if (b == model || b->name() != model->name()) continue;
      auto [it, fresh] = lives.insert({{b->handle().index, b->handle().generation}, {f, f}});
      it->second.last = f;
    }
    run.frames(1);
  }
  std::vector<int> drops;
  for (auto& [key, life] : lives) drops.push_back(life.first);
  std::sort(drops.begin(), drops.end());
  ASSERT_GE(drops.size(), 3u);
  // The second and third balls come a delay apart, as every later one does.
  for (std::size_t i = 1; i < drops.size(); ++i)
    EXPECT_NEAR((drops[i] - drops[i - 1]) / 60.0f, delay, 2.5f / 60) << "ball " << i + 1;
  // Every ball leaves play within the time a fall takes (caught or landed: gone), so
  // however long the level runs none piles up.
  // Every ball leaves play (caught or landed: gone) by the time a fall from its height to
  // the ground takes, so however long the level runs none piles up.
  const float drop = model->position().y - run.world().findPath("Ground")->position().y;
  const float g = -engine::Physics3D::of(run.world())->gravity().y;
  const int fall = static_cast<int>(std::ceil(std::sqrt(2 * drop / g) * 60)) + 10;
  for (auto& [key, life] : lives) {
    if (life.first < frames - fall) {
      EXPECT_LE(life.last - life.first, fall) << "a ball dropped at frame " << life.first;
    }
  }
}

TEST(BallsCatcher, FollowsTheSliderUntilTheRunEnds) {
  BallsRun run("Level3");
  run.frames(1);
  engine::GameObject* basket = run.find("Catcher");
  const float y = basket->position().y;
  // The last value, 0.3, is where the basket must still stand in the final check.
  for (float x : {-2.56f, 1.81f, 0.3f}) {
    run.controller()->setValue(x);
    run.frames(1);
    EXPECT_FLOAT_EQ(basket->position().x, x);
    EXPECT_FLOAT_EQ(basket->position().y, y);
  }
  // Ends the run directly instead of losing it; the slider still moves, but the basket must no
  // longer follow.
  run.ground()->play = false;
  run.controller()->setValue(-1);
  run.frames(1);
  EXPECT_FLOAT_EQ(basket->position().x, 0.3f);
}

TEST(BallsCatcher, CountsEveryCaughtBallOnBothLabels) {
  BallsRun run("Level6");
  run.frames(1);
  ASSERT_TRUE(run.steerUntil(false, [&] { return run.catcher()->score >= 4; }, 30));
  // steerUntil tests its condition before each frame and so stops at the first frame with 4 or
  // more. Exactly 4 shows that no catch was counted twice.
  EXPECT_EQ(run.catcher()->score, 4);
  run.frames(1);
  EXPECT_EQ(run.label("Canvas/HUD/Score"), "4");
  // Read with text() because it works on a label whether its panel is shown or not.
  EXPECT_EQ(run.text("Canvas/Win/Caught"), "4");
  EXPECT_EQ(run.lifeBar()->value(), 100);  // a steady player misses none
}

TEST(BallsGround, TheTenthMissedBallEmptiesTheLifeBarAndEndsTheRun) {
  BallsRun run("Level6");
  run.frames(1);
  // Each miss costs 10, so the bar goes from 100 to 10 after nine misses, and the run must still
  // be going.
  ASSERT_TRUE(run.steerUntil(true, [&] { return run.lifeBar()->value() <= 10; }, 60));
  EXPECT_EQ(run.lifeBar()->value(), 10);
  EXPECT_TRUE(run.ground()->play);
  EXPECT_FALSE(run.ui()->loser);
  ASSERT_TRUE(run.steerUntil(true, [&] { return run.lifeBar()->value() == 0; }, 10));
  // Gives the ground and the UI a frame to react to the empty bar before their flags are read.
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
  // "NotBall" is the tag a ball carries after its first touch, so this counts spent balls still in
  // the world.
  for (engine::GameObject* o : run.world().allObjects()) spent += o->tag() == "NotBall";
  EXPECT_EQ(spent, 0);  // and it is gone
}

TEST(BallsLevelEnd, BallsStillFallingAfterAWinNeitherCountNorDrain) {
  // Won on the last life with a ball still in the air (drops come faster than a fall
  // here): in one run that ball falls into the basket, held where the win left it, in the
  // other onto the ground. It neither counts nor drains, so the win stays a win.
  for (bool intoTheBasket : {true, false}) {
    SCOPED_TRACE(intoTheBasket ? "into the basket" : "onto the ground");
    BallsRun run("Level6");
    run.frames(1);
    const int target = run.target();
    ASSERT_TRUE(run.steerUntil(false, [&] { return run.catcher()->score == target - 1; }, 120));
    ASSERT_TRUE(run.steerUntil(true, [&] { return run.lifeBar()->value() <= 10; }, 60));
    ASSERT_EQ(run.lifeBar()->value(), 10);
    ASSERT_TRUE(run.steerUntil(false, [&] { return run.ui()->winner; }, 10));
    ASSERT_EQ(run.catcher()->score, target);
    engine::GameObject* falling = run.lowestBall();
    ASSERT_NE(falling, nullptr) << "no ball in the air at the win";
    const float basketX = run.find("Catcher")->position().x;
    float x = basketX;
    if (!intoTheBasket)
      x = basketX < (GameManager::DROP_MIN_X + GameManager::DROP_MAX_X) / 2 ? GameManager::DROP_MAX_X
                                                                            : GameManager::DROP_MIN_X;
    engine::Vec3 at = falling->position();
    falling->setPosition({x, at.y, at.z});
    ASSERT_TRUE(run.runUntil([&] { return run.balls() == 0; }, 5));
    run.seconds(2);
    EXPECT_FLOAT_EQ(run.find("Catcher")->position().x, basketX);
    EXPECT_EQ(run.catcher()->score, target);
    EXPECT_EQ(run.lifeBar()->value(), 10);
    EXPECT_FALSE(run.ui()->loser);
    EXPECT_TRUE(run.shown("Canvas/Win"));
    EXPECT_FALSE(run.shown("Canvas/Lose"));
  }
}

struct BestCase {
  const char* what;
  // Empty means the key is missing, which the hasKey check tells apart from a stored 0.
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
    // Stored before the first frame, because the level reads the best when it starts.
    if (c.stored) run.store().setInt("HighScore", *c.stored);
    run.frames(1);
    EXPECT_EQ(run.label("Canvas/HUD/HighScore"), "HighScore " + std::to_string(c.stored.value_or(0)));
    ASSERT_TRUE(run.steerUntil(false, [&] { return run.catcher()->score >= c.caught; }, 30));
    EXPECT_EQ(run.store().hasKey("HighScore"), c.stored.has_value());  // not before leaving
    // Taken just before the catcher is disabled, so only the save made by leaving is counted.
    const int saves = run.store().saves();
    // Disabling the catcher triggers the same write as leaving the level. With 3 stored, 3 catches
    // write and save nothing, while 4 catches store 4 and save once.
    run.catcher()->setEnabled(false);
    EXPECT_EQ(run.stored("HighScore"), c.want);
    EXPECT_EQ(run.store().saves() - saves, c.saved ? 1 : 0);
    // The lookup passes over disabled components, so the catcher can no longer be found this way.
    EXPECT_EQ(run.catcher(), nullptr);
  }
}

TEST(BallsHighScore, LeavingTheLevelWritesABeatenBest) {
  BallsRun run("Level6");
  run.store().setInt("HighScore", 1);
  run.frames(1);
  ASSERT_TRUE(run.steerUntil(false, [&] { return run.catcher()->score >= 3; }, 30));
  // The old level must write its 3 before the reloaded one reads the best, or the new label would
  // still show 1.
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
  // A value written in mid-level is wiped too, so the reset is not a single act at level start.
  run.store().setInt("HighScore", 5);
  run.frames(1);
  EXPECT_EQ(run.stored("HighScore"), 0);
}

}  // namespace
}  // namespace balls_test
