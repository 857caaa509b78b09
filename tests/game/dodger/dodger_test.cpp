// The sideways dodger played headless through its real scene, with real 2D physics:
// the shell, the climb, the steering, the height score, each lost life with its pause
// and ad, game over and restart.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/game/dodger/dodger_run.h"
#include "tests/support/game_over_card.h"

namespace dodger_test {
namespace {

class Dodger : public ::testing::Test {
 protected:
  Dodger() {
    for (const char* location : {"Default", "Level Complete", "Game Over"}) d.run.ads().setCached(location);
    d.run.ads().setShowConsumes(false);
  }

  // Puts the player just below the lowest shown group ahead and climbs into it; the
  // obstacle hit, or null when the run did not pause or end.
  GameObject* bumpNextGroup() {
    EXPECT_TRUE(d.run.runUntil([&] { return ahead() != nullptr; }, 5));
    GameObject* group = ahead();
    if (!group) return nullptr;
    GameObject* bar = group->children().front();
    d.place(bar->position().x, bar->position().y - 1.5f);
    bool stopped = d.run.runUntil(
        [&] {
          if (d.timeScale() == 0) return true;
          lastShownScore = d.text("Canvas/HUD/Score");
          return false;
        },
        2);
    return stopped ? bar : nullptr;
  }
  GameObject* ahead() {
    for (GameObject* g : d.groups())
      if (g->activeSelf() && g->position().y > d.player()->position().y + 2) return g;
    return nullptr;
  }
  void continuePlay() { d.run.click("ContinueButton"); }

  std::string lastShownScore;  // the heads-up score in the last frame of play

  DodgerRun d;
};

TEST_F(Dodger, OpensFrozenOnTheStartMenuThenShowsTheInstructionsStillFrozen) {
  EXPECT_EQ(d.timeScale(), 0);
  EXPECT_TRUE(d.run.shown("Canvas/MainMenu"));
  EXPECT_FALSE(d.run.shown("Canvas/HUD"));
  EXPECT_FALSE(d.run.shown("Canvas/Controls"));
  d.run.click("PlayButton");
  EXPECT_FALSE(d.run.shown("Canvas/MainMenu"));
  EXPECT_TRUE(d.run.shown("Canvas/Instructions"));
  EXPECT_EQ(d.timeScale(), 0);
  float y = d.player()->position().y;
  d.run.seconds(1);
  EXPECT_EQ(d.player()->position().y, y);
  EXPECT_FALSE(d.manager()->StartGame);
  d.run.click("GoButton");
  EXPECT_EQ(d.timeScale(), 1);
  EXPECT_TRUE(d.run.shown("Canvas/HUD"));
  EXPECT_TRUE(d.run.shown("Canvas/Controls"));
  EXPECT_FALSE(d.run.shown("Canvas/Instructions"));
  EXPECT_TRUE(d.manager()->StartGame);
}

TEST_F(Dodger, ClimbsAtSpeedTimesTheStepStraightUp) {
  d.start();
  float y0 = d.player()->position().y;
  float t0 = d.run.world().time().time();
  d.run.seconds(2);
  float played = d.run.world().time().time() - t0;
  EXPECT_NEAR((d.player()->position().y - y0) / played, kClimb, 0.25f);
  EXPECT_FLOAT_EQ(d.player()->position().x, 0);
  EXPECT_NEAR(d.body()->velocity().y, d.movement()->speed * 0.02f, 1e-4);
}

// Held controls push sideways; releasing either (NoVelocity) stops both, and the player
// keeps no sideways speed once the push ends.
TEST_F(Dodger, HeldControlsSteerAndReleasingEitherStopsBoth) {
  d.start();
  d.place(0, 10);
  std::string error;
  auto hold = [&](const char* name) { ASSERT_TRUE(d.run.runtime().hold(name, error)) << error; };
  auto let = [&](const char* name) { ASSERT_TRUE(d.run.runtime().let(name, error)) << error; };
  struct Case {
    const char* name;
    std::vector<const char*> held;
    int sign;  // of the sideways move
  };
  for (const Case& c : {Case{"right", {"RightControl"}, 1}, Case{"left", {"LeftControl"}, -1},
                        Case{"both", {"RightControl", "LeftControl"}, 0}}) {
    d.place(0, d.player()->position().y);
    for (const char* control : c.held) hold(control);
    d.run.seconds(0.5f);
    float x = d.player()->position().x;
    if (c.sign == 0)
      EXPECT_NEAR(x, 0, 1e-3) << c.name;
    else
      EXPECT_GT(x * static_cast<float>(c.sign), 1.0f) << c.name;
    let(c.held.front());  // lifting one finger stops both directions
    d.run.frames(1);
    EXPECT_FALSE(d.movement()->MoveRight) << c.name;
    EXPECT_FALSE(d.movement()->MoveLeft) << c.name;
    d.run.frames(3);  // the last push is spent in the next step
    float stopped = d.player()->position().x;
    d.run.seconds(0.5f);
    EXPECT_NEAR(d.player()->position().x, stopped, 1e-3) << c.name;
    for (std::size_t k = 1; k < c.held.size(); ++k) let(c.held[k]);
    d.run.frames(1);
  }
}

TEST_F(Dodger, ScoreIsTheCeilingOfTenTimesTheHeight) {
  struct Case {
    float y;
    const char* shown;
  };
  d.start();
  d.run.world().time().setTimeScale(0);  // held still where it is put
  for (Case c : {Case{2, "20"}, Case{1.234f, "13"}, Case{-0.35f, "-3"}, Case{-0.05f, "0"}, Case{-2, "-20"}}) {
    d.place(0, c.y);
    d.run.frames(1);
    EXPECT_EQ(d.score(), c.shown) << c.y;
  }
}

TEST_F(Dodger, EachOfThreeBumpsCostsALifePausesHidesTheGroupAndAsksItsAd) {
  d.start();
  struct Step {
    const char* icon;
    int levelCompleteAds;  // only the first lost life shows one
  };
  for (Step s : {Step{"L3", 1}, Step{"L2", 1}, Step{"L1", 1}}) {
    GameObject* bar = bumpNextGroup();
    ASSERT_NE(bar, nullptr) << s.icon;
    EXPECT_EQ(d.timeScale(), 0) << s.icon;
    EXPECT_FALSE(d.run.shown(std::string("Canvas/HUD/Lives/") + s.icon)) << s.icon;
    EXPECT_FALSE(bar->parent()->activeSelf()) << s.icon;  // the whole group
    EXPECT_TRUE(d.run.shown("Canvas/MidMenu"));
    EXPECT_TRUE(d.run.shown("Canvas/HUD"));
    EXPECT_EQ(d.showCount("Level Complete"), s.levelCompleteAds) << s.icon;
    EXPECT_EQ(d.showCount("Default"), 0);
    // Frozen until the player continues.
    float y = d.player()->position().y;
    d.run.seconds(1);
    EXPECT_EQ(d.player()->position().y, y);
    continuePlay();
    EXPECT_FALSE(d.run.shown("Canvas/MidMenu"));
    EXPECT_EQ(d.timeScale(), 1);
    d.run.seconds(0.5f);
    EXPECT_GT(d.player()->position().y, y);  // on from where it stopped, through the hidden group
    EXPECT_TRUE(d.run.shown("Canvas/HUD/Lives/L1") == (std::string(s.icon) != "L1"));
  }
  EXPECT_EQ(d.lives()->LivesCount, 0);
  EXPECT_FALSE(d.run.shown("Canvas/GameOver"));
}

TEST_F(Dodger, FourthBumpEndsTheRunWithTheLastScoreShownAndTheDefaultAd) {
  d.start();
  for (int k = 0; k < 3; ++k) {
    ASSERT_NE(bumpNextGroup(), nullptr) << k;
    continuePlay();
  }
  ASSERT_NE(bumpNextGroup(), nullptr);
  EXPECT_TRUE(d.run.shown("Canvas/GameOver"));
  EXPECT_FALSE(d.run.shown("Canvas/HUD"));
  EXPECT_FALSE(d.run.shown("Canvas/MidMenu"));
  EXPECT_EQ(d.timeScale(), 0);
  // The score the heads-up display showed last, before the contact's step moved the ball.
  EXPECT_EQ(d.text("Canvas/GameOver/Card/Score"), lastShownScore);
  EXPECT_TRUE(engine::test::linesApartOnCard(d.run, "Canvas/GameOver/Card"));
  EXPECT_NEAR(std::stof(lastShownScore), std::ceil(d.player()->position().y * 10), 2);
  EXPECT_EQ(d.showCount("Default"), 1);
  EXPECT_EQ(d.showCount("Level Complete"), 1);
  EXPECT_TRUE(d.run.errors().empty());
}

TEST_F(Dodger, RestartLoadsTheGameAfreshAndAsksForNoAd) {
  d.start();
  for (int k = 0; k < 4; ++k) {
    ASSERT_NE(bumpNextGroup(), nullptr) << k;
    if (k < 3) continuePlay();
  }
  ASSERT_TRUE(d.run.shown("Canvas/GameOver"));
  int shows = d.showCount("Default") + d.showCount("Level Complete") + d.showCount("Game Over");
  d.run.click("RestartButton");
  d.run.frames(2);
  EXPECT_TRUE(d.run.shown("Canvas/MainMenu"));
  EXPECT_FALSE(d.run.shown("Canvas/GameOver"));
  EXPECT_EQ(d.timeScale(), 0);
  EXPECT_EQ(d.lives()->LivesCount, 3);
  for (const char* icon : {"L1", "L2", "L3"})
    EXPECT_TRUE(d.run.world().findPath(std::string("Canvas/HUD/Lives/") + icon)->activeSelf()) << icon;
  EXPECT_FLOAT_EQ(d.player()->position().y, 2);
  EXPECT_FALSE(d.manager()->StartGame);
  EXPECT_EQ(d.showCount("Default") + d.showCount("Level Complete") + d.showCount("Game Over"), shows);
  // And it plays again.
  d.start();
  EXPECT_NE(bumpNextGroup(), nullptr);
  EXPECT_FALSE(d.run.shown("Canvas/HUD/Lives/L3"));
}

TEST_F(Dodger, AnObstacleWithoutAGroupIsHiddenItself) {
  d.start();
  ASSERT_TRUE(d.run.runUntil([&] { return ahead() != nullptr; }, 5));
  GameObject* bar = ahead()->children().front();
  bar->setParent(nullptr);
  d.place(bar->position().x, bar->position().y - 1.5f);
  ASSERT_TRUE(d.run.runUntil([&] { return d.timeScale() == 0; }, 2));
  EXPECT_FALSE(bar->activeSelf());
  EXPECT_TRUE(d.run.shown("Canvas/MidMenu"));
  EXPECT_EQ(d.lives()->LivesCount, 2);
  EXPECT_TRUE(d.run.errors().empty());
}

}  // namespace
}  // namespace dodger_test
