// The flight game's run flow, headless through both real scenes: the frozen start,
// the tutorial rule, lives with their icons, pauses and ads, game over, the score
// counter and restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/flight/flight_run.h"
#include "tests/support/game_over_card.h"

namespace {

using game::test::countOf;
using game::test::Day;
using game::test::FlightRun;
using game::test::Night;

// What each variant asks the ad service at each event (the manager calls the spawner's
// operation; each operation asks whether an ad is ready and shows it).
struct AdPlan {
  std::vector<std::string> firstLife, secondLife, thirdLife, gameOver;
  std::vector<std::string> logAtFirstLife;
};

AdPlan planOf(Day) {
  return {{"cached? Default yes", "show Default"}, {}, {}, {"cached? Level Complete yes", "show Level Complete"}, {}};
}
AdPlan planOf(Night) {
  return {{"cached? Level Complete yes", "show Level Complete"},
          {"cached? Game Over yes", "show Game Over"},
          {"cached? Level Complete yes", "show Level Complete"},
          {"cached? Default yes", "show Default"},
          {"ADs"}};
}

template <class V>
class FlightShell : public ::testing::Test, public FlightRun<V> {
 protected:
  // Every location ready, and it stays ready after a show, so each ask shows.
  void adsAlwaysReady() {
    this->run.ads().setShowConsumes(false);
    for (const char* l : {"Default", "Level Complete", "Game Over"}) this->run.ads().setCached(l);
  }
  // The ad calls and log lines of one frame in which `n` lives go.
  void loseInOneFrame(int n) {
    this->run.clearEvents();
    this->during([&] { this->loseLives(n); });
  }
  std::vector<std::string> panelsShown() {
    std::vector<std::string> out;
    for (const char* p : {this->kStartMenu, this->kTutorial, this->kHud, this->kControls, this->kMidMenu,
                          this->kGameOver})
      if (this->run.shown(p)) out.push_back(p);
    return out;
  }
  // Each life icon's own flag: the game over hides the HUD around them.
  std::vector<bool> icons() {
    std::vector<bool> out;
    for (int n = 1; n <= 3; ++n) {
      engine::GameObject* o = this->run.world().findPath(this->icon(n));
      out.push_back(o && o->activeSelf());
    }
    return out;
  }
};

using Variants = ::testing::Types<Day, Night>;
TYPED_TEST_SUITE(FlightShell, Variants);

TYPED_TEST(FlightShell, OpensFrozenOnTheStartMenuAndCachesItsThreeAdLocations) {
  this->run.frames(1);
  EXPECT_EQ(this->timeScale(), 0);
  EXPECT_EQ(this->panelsShown(), std::vector<std::string>{this->kStartMenu});
  EXPECT_EQ(this->run.adCalls(),
            (std::vector<std::string>{"cache Level Complete", "cache Game Over", "cache Default"}));
  EXPECT_EQ(this->manager().LivesCount, 3);
  this->expectNoErrors();
}

TYPED_TEST(FlightShell, StartShowsTheTutorialFrozenAndItsButtonStartsPlay) {
  this->run.click("StartButton");
  EXPECT_EQ(this->timeScale(), 0);
  EXPECT_EQ(this->panelsShown(), std::vector<std::string>{this->kTutorial});
  this->run.click("GotItButton");
  EXPECT_EQ(this->timeScale(), 1);
  EXPECT_EQ(this->panelsShown(), (std::vector<std::string>{this->kHud, this->kControls}));
  EXPECT_EQ(this->icons(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(this->run.label(this->kScoreLabel), "0");
}

// The tutorial shows unless the store holds "isRunningFirstTime" other than 0 together
// with "TutorialOn" other than 1 (nothing in the collection writes either key).
TYPED_TEST(FlightShell, TutorialRuleReadsTheTwoStoredKeys) {
  struct Case {
    int tutorialOn, firstRun;  // -1: not stored
    bool tutorial;
  };
  const Case cases[] = {{-1, -1, true}, {1, -1, true}, {1, 1, true}, {0, 0, true}, {-1, 0, true},
                        {0, 1, false},  {-1, 7, false}, {2, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "TutorialOn " << c.tutorialOn << ", isRunningFirstTime " << c.firstRun);
    FlightRun<TypeParam> fresh;
    if (c.tutorialOn >= 0) fresh.run.store().setInt("TutorialOn", c.tutorialOn);
    if (c.firstRun >= 0) fresh.run.store().setInt("isRunningFirstTime", c.firstRun);
    fresh.run.click("StartButton");
    EXPECT_EQ(fresh.run.shown(fresh.kTutorial), c.tutorial);
    EXPECT_EQ(fresh.timeScale(), c.tutorial ? 0 : 1);
    // Skipped, the tutorial's button never comes: the start shows the play panels itself.
    EXPECT_EQ(fresh.run.shown(fresh.kHud), !c.tutorial);
    EXPECT_EQ(fresh.run.shown(fresh.kControls), !c.tutorial);
    EXPECT_FALSE(fresh.run.shown(fresh.kStartMenu));
  }
}

TYPED_TEST(FlightShell, EachLifeLostHidesItsIconAndPausesOnceWithItsAd) {
  AdPlan plan = planOf(TypeParam{});
  this->adsAlwaysReady();
  this->start();
  this->stopWaves();
  struct Step {
    int lives;
    std::vector<bool> icons;
    const std::vector<std::string>& ads;
    int TestFixture::Manager::*allowance;
  };
  const Step steps[] = {{2, {false, true, true}, plan.firstLife, &TestFixture::Manager::p3},
                        {1, {false, false, true}, plan.secondLife, &TestFixture::Manager::p2},
                        {0, {false, false, false}, plan.thirdLife, &TestFixture::Manager::p1}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.lives);
    this->loseInOneFrame(1);
    EXPECT_EQ(this->manager().LivesCount, s.lives);
    EXPECT_EQ(this->icons(), s.icons);
    EXPECT_TRUE(this->run.shown(this->kMidMenu));
    EXPECT_EQ(this->timeScale(), 0);
    EXPECT_EQ(this->adShows(), s.ads);
    EXPECT_EQ(this->manager().*s.allowance, 1);
    EXPECT_EQ(this->run.logLines(), s.lives == 2 ? plan.logAtFirstLife : std::vector<std::string>{});

    // Paused: nothing moves and the score stands still.
    engine::Vec2 at = this->planeAt();
    int score = this->counter().x;
    this->run.seconds(3);
    EXPECT_EQ(this->planeAt(), at);
    EXPECT_EQ(this->counter().x, score);
    EXPECT_TRUE(this->run.shown(this->kMidMenu));

    this->run.clearEvents();
    this->run.click("ContinueButton");
    EXPECT_EQ(this->run.logLines(), std::vector<std::string>{"StartAgain"});
    EXPECT_EQ(this->timeScale(), 1);
    EXPECT_FALSE(this->run.shown(this->kMidMenu));
    EXPECT_EQ(this->manager().LivesCount, s.lives) << "continue keeps the lives";
    // The allowance is spent: the same lives never pause again.
    this->run.seconds(1);
    EXPECT_EQ(this->timeScale(), 1);
    EXPECT_TRUE(this->adShows().empty());
    EXPECT_GT(this->counter().x, score);
  }
  EXPECT_FALSE(this->run.shown(this->kGameOver));
  this->expectNoErrors();
}

TYPED_TEST(FlightShell, AnAllowanceOfKGivesKMinusOnePausesOnConsecutiveFrames) {
  this->adsAlwaysReady();
  this->start();
  this->stopWaves();
  this->manager().p3 = 4;
  this->loseInOneFrame(1);
  this->run.frames(4);
  AdPlan plan = planOf(TypeParam{});
  EXPECT_EQ(countOf(this->adShows(), plan.firstLife.back()), 3);
  EXPECT_EQ(this->manager().p3, 1);
}

TYPED_TEST(FlightShell, SeveralLivesLostBetweenTwoFramesSkipTheStepsPassedOver) {
  AdPlan plan = planOf(TypeParam{});
  this->adsAlwaysReady();
  this->start();
  this->stopWaves();
  // 3 to 1 in one frame: the step for 2 never runs; its icon stays and its pause and ad
  // never come.
  this->loseInOneFrame(2);
  EXPECT_EQ(this->manager().LivesCount, 1);
  EXPECT_EQ(this->icons(), (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(this->run.shown(this->kMidMenu));
  EXPECT_EQ(this->adShows(), plan.secondLife);
  EXPECT_EQ(this->manager().p3, 2);
  this->run.click("ContinueButton");

  // 1 to -1: straight to game over; the icon for 0 stays, no pause.
  this->loseInOneFrame(2);
  EXPECT_EQ(this->icons(), (std::vector<bool>{true, false, true}));
  EXPECT_FALSE(this->run.shown(this->kMidMenu));
  EXPECT_TRUE(this->run.shown(this->kGameOver));
  EXPECT_EQ(this->adShows(), plan.gameOver);
  EXPECT_EQ(this->manager().p1, 2);
}

TYPED_TEST(FlightShell, FromFullLivesStraightBelowZeroIsGameOverWithNoPause) {
  AdPlan plan = planOf(TypeParam{});
  this->adsAlwaysReady();
  this->start();
  this->loseInOneFrame(4);
  EXPECT_EQ(this->icons(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(this->adShows(), plan.gameOver);
  EXPECT_FALSE(this->run.shown(this->kMidMenu));
  EXPECT_EQ(this->panelsShown(), (std::vector<std::string>{this->kControls, this->kGameOver}));
}

TYPED_TEST(FlightShell, GameOverFreezesShowsTheScoresAndAsksItsAdOnceOverManyFrames) {
  AdPlan plan = planOf(TypeParam{});
  this->adsAlwaysReady();
  this->run.store().setInt("HighScore", 4321);
  auto storeBefore = this->run.store().snapshot();
  this->start();
  this->stopWaves();
  this->run.seconds(2.5f);
  this->counter().x += 50;  // a missile's contact between ticks
  this->loseInOneFrame(4);
  EXPECT_EQ(this->timeScale(), 0);
  EXPECT_TRUE(this->run.shown(this->kGameOver));
  EXPECT_FALSE(this->run.shown(this->kHud));
  EXPECT_EQ(this->run.label(this->kFinalScoreLabel), "70") << "two ticks and one contact";
  EXPECT_EQ(this->run.label(this->kHighScoreLabel), "4321");
  EXPECT_TRUE(engine::test::linesApartOnCard(this->run, "Canvas/GameOver/Card"));
  EXPECT_EQ(this->manager().x, 1);

  // Held every frame: labels rewritten, time kept at 0, the ad never asked again.
  this->during([&] { this->run.world().time().setTimeScale(1); });
  this->run.store().setInt("HighScore", 5000);  // another game's best, written meanwhile
  this->run.seconds(2);
  EXPECT_EQ(this->timeScale(), 0);
  EXPECT_EQ(this->run.label(this->kHighScoreLabel), "5000");
  EXPECT_EQ(this->adShows(), plan.gameOver) << "one ask over many frames";
  EXPECT_EQ(this->manager().x, 1);
  storeBefore["HighScore"] = 5000;
  // The round's best, kept by the collection's score record under a key of its own.
  storeBefore[std::string("best.") + TypeParam::kBuild] = 70;
  EXPECT_EQ(this->run.store().snapshot(), storeBefore)
      << "the flight game's own components write nothing to the store";
  EXPECT_EQ(this->run.label("Canvas/GameOver/Card/Best"), "70");
  this->expectNoErrors();
}

TYPED_TEST(FlightShell, HighScoreLabelShowsZeroWhenNothingWasStored) {
  this->start();
  this->loseInOneFrame(4);
  EXPECT_EQ(this->run.label(this->kHighScoreLabel), "0");
  EXPECT_FALSE(this->run.store().hasKey("HighScore"));
}

TYPED_TEST(FlightShell, NoAdReadyMeansNoAdAndTheGameGoesOn) {
  this->start();
  this->stopWaves();
  this->loseInOneFrame(1);
  EXPECT_TRUE(this->run.shown(this->kMidMenu));
  for (const std::string& c : this->adShows()) EXPECT_EQ(c.rfind("show", 0), std::string::npos) << c;
  this->run.click("ContinueButton");
  EXPECT_EQ(this->timeScale(), 1);
  this->loseInOneFrame(3);
  EXPECT_TRUE(this->run.shown(this->kGameOver));
  EXPECT_EQ(this->run.ads().shown(), std::vector<std::string>{});
}

TYPED_TEST(FlightShell, ScoreRisesTenAtEachSecondOfPlayAndTheLabelCatchesUpAtTheTick) {
  this->start();
  this->stopWaves();
  auto label = [&] { return this->run.label(this->kScoreLabel); };
  double started = this->playTime();
  ASSERT_TRUE(this->run.runUntil([&] { return label() != "0"; }, 2));
  EXPECT_EQ(label(), "10");
  EXPECT_NEAR(this->playTime() - started, 1, 2 * this->kFrame);
  this->counter().x += 50;
  this->run.seconds(0.5f);
  EXPECT_EQ(label(), "10") << "a contact shows at the next tick";
  EXPECT_EQ(this->counter().x, 60);
  this->run.seconds(0.5f);
  EXPECT_EQ(label(), "70");
  this->run.seconds(3);
  EXPECT_EQ(label(), "100");
}

TYPED_TEST(FlightShell, RestartLoadsAFreshFrozenGameWithNoAd) {
  this->adsAlwaysReady();
  this->start();
  this->run.seconds(3);
  this->loseInOneFrame(4);
  ASSERT_TRUE(this->run.shown(this->kGameOver));
  this->run.clearEvents();
  this->run.click("RestartButton");
  std::vector<std::string> scenes;
  for (auto& e : this->run.runtime().events())
    if (e.kind == "scene") scenes.push_back(e.text);
  EXPECT_EQ(scenes, std::vector<std::string>{"ActualScene 0"});
  EXPECT_TRUE(this->adShows().empty()) << "no ad on restart";
  EXPECT_EQ(this->timeScale(), 0);
  EXPECT_EQ(this->panelsShown(), std::vector<std::string>{this->kStartMenu});
  EXPECT_EQ(this->manager().LivesCount, 3);
  EXPECT_EQ(this->manager().x, 0);
  EXPECT_EQ(this->counter().x, 0);
  EXPECT_TRUE(this->missiles().empty());

  // And it plays again: tutorial, then a game whose first lost life pauses once more.
  this->start();
  EXPECT_EQ(this->timeScale(), 1);
  this->loseInOneFrame(1);
  EXPECT_TRUE(this->run.shown(this->kMidMenu));
  EXPECT_EQ(this->adShows(), planOf(TypeParam{}).firstLife);
  this->expectNoErrors();
}

// The second variant's own log line comes with its first-life ad, whether or not an ad
// is ready; the first variant logs nothing there.
TYPED_TEST(FlightShell, FirstLifeLogLineBelongsToTheSecondVariant) {
  this->start();
  this->loseInOneFrame(1);
  EXPECT_EQ(this->run.logLines(), planOf(TypeParam{}).logAtFirstLife);
}

}  // namespace
