// Whether the levels need playing: a basket left resting anywhere runs out of lives
// before it catches a level's target, and a player who follows the balls wins every
// level, each asking for more than the one before.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/balls/balls_run.h"

namespace balls_test {
namespace {

std::string levelScene(int level) { return "Level" + std::to_string(level); }

struct Rest {
  const char* where;
  float along;   // of the slider's track, 0 at its left end
  bool touched;  // the finger put it there and left; otherwise it was never touched
};

TEST(BallsBalance, ABasketLeftRestingLosesEveryLevel) {
  const Rest rests[] = {{"left end", 0, true}, {"where it starts", 0.5f, false}, {"right end", 1, true}};
  for (int level = 1; level <= kTotalLevels; ++level) {
    for (const Rest& rest : rests) {
      for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(levelScene(level) + ", basket at the " + rest.where + ", seed " + std::to_string(seed));
        BallsRun run(levelScene(level), seed);
        run.frames(1);
        engine::Slider* slider = run.controller();
        ASSERT_NE(slider, nullptr);
        EXPECT_NEAR(slider->value(), (slider->minValue + slider->maxValue) / 2, 0.01f);
        const float x = slider->minValue + (slider->maxValue - slider->minValue) * rest.along;
        if (rest.touched) {
          run.slideTo(x);
          run.frames(1);
          run.lift();
        }
        ASSERT_TRUE(run.runUntil([&] { return run.ui()->winner || run.ui()->loser; }, 300));
        EXPECT_TRUE(run.ui()->loser);
        EXPECT_FALSE(run.ui()->winner);
        EXPECT_LT(run.catcher()->score, run.target());
        EXPECT_NEAR(run.find("Catcher")->position().x, x, 0.01f);
        ASSERT_TRUE(run.runUntil([&] { return run.shown("Canvas/Lose"); }, 1.2f));
        EXPECT_FALSE(run.shown("Canvas/Win"));
      }
    }
  }
}

TEST(BallsBalance, APlayerWhoFollowsTheBallsWinsEveryLevelEachAskingForMore) {
  int previousTarget = 0;
  for (int level = 1; level <= kTotalLevels; ++level) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(levelScene(level) + ", seed " + std::to_string(seed));
      BallsRun run(levelScene(level), seed);
      run.frames(1);
      const int target = run.target();
      EXPECT_EQ(run.text("Canvas/HUD/Target"), "Catch " + std::to_string(target) + " balls");
      if (seed == 1) {
        EXPECT_GT(target, previousTarget);
      }
      previousTarget = target;
      ASSERT_TRUE(run.steerUntil(false, [&] { return run.ui()->winner || run.ui()->loser; }, 120));
      EXPECT_TRUE(run.ui()->winner);
      EXPECT_FALSE(run.ui()->loser);
      EXPECT_EQ(run.catcher()->score, target);
      EXPECT_EQ(run.lifeBar()->value(), 100);  // not one ball missed, the countdown's included
      ASSERT_TRUE(run.runUntil([&] { return run.shown("Canvas/Win"); }, 1.2f));
      EXPECT_EQ(run.text("Canvas/Win/Caught"), std::to_string(target));
    }
  }
}

}  // namespace
}  // namespace balls_test
