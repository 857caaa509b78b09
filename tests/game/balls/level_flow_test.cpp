// The ball catcher's level flow: stored progress repaired at level start, the tutorial
// countdown, the win and lose endings with their one-time effects, and the level choice
// of Play, Next and Again.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "game/levels/singleton.h"
#include "tests/game/balls/balls_run.h"

namespace balls_test {
namespace {

// One row of the repair table: what the store holds before the level's first frame and what it
// must hold after it. An empty optional leaves its key unwritten, so a missing key is tested apart
// from a stored 0.
struct StartCase {
  const char* what;
  std::optional<int> level, number, coins;  // stored before the level starts; none: missing
  int wantLevel, wantNumber, wantCoins;
};

// Each row opens Level2, whatever level it stores. The last row keeps its 4, 7 and 55, which shows
// that valid progress is left alone and that the open scene's own number is not written over it.
TEST(BallsLevelStart, RepairsStoredProgressThenCachesBothAds) {
  const StartCase cases[] = {
      {"nothing stored", {}, {}, {}, 1, 1, 0},
      {"zeros", 0, 0, 0, 1, 1, 0},
      {"negatives", -4, -1, -30, 1, 1, 0},
      {"progress", 4, 7, 55, 4, 7, 55},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.what);
    BallsRun run("Level2");
    // The store has to be filled before the first frame, because the repair is checked right after
    // that frame.
    if (c.level) run.store().setInt("currentLvl", *c.level);
    if (c.number) run.store().setInt("currentLvlNo", *c.number);
    if (c.coins) run.store().setInt("currentCoins", *c.coins);
    run.frames(1);
    EXPECT_EQ(run.stored("currentLvl"), c.wantLevel);
    EXPECT_EQ(run.stored("currentLvlNo"), c.wantNumber);
    EXPECT_EQ(run.stored("currentCoins"), c.wantCoins);
    // Comparing whole vectors fixes the order and the count: exactly one request for each
    // location, "Level Complete" first.
    EXPECT_EQ(run.ads().locations(engine::AdEvent::Kind::Cache),
              (std::vector<std::string>{"Level Complete", "Game Over"}));
    EXPECT_EQ(run.label("Canvas/HUD/LevelNo"), std::to_string(c.wantNumber));
    EXPECT_TRUE(run.errors().empty());
  }
}

TEST(BallsLevelStart, ResetPutsLevelAndNumberBackToOne) {
  BallsRun run("Level3");
  run.store().setInt("currentLvl", 5);
  run.store().setInt("currentLvlNo", 9);
  run.store().setInt("currentCoins", 40);
  // The flag goes up before the first frame, like the stored values. Coins are not part of this
  // reset, so the 40 must survive it.
  run.ui()->reset = true;
  run.frames(1);
  EXPECT_EQ(run.stored("currentLvl"), 1);
  EXPECT_EQ(run.stored("currentLvlNo"), 1);
  EXPECT_EQ(run.stored("currentCoins"), 40);
}

TEST(BallsTutorial, OpensTheFirstLevelAndCountsDownToTheHud) {
  BallsRun run("Level1");
  run.frames(1);
  EXPECT_TRUE(run.shown("Canvas/Tutorial"));
  EXPECT_FALSE(run.shown("Canvas/HUD"));
  EXPECT_EQ(run.text("Canvas/Tutorial/Timer"), "3");
  // The limit of 4 seconds leaves a margin over a countdown that starts at 3.
  ASSERT_TRUE(run.runUntil([&] { return run.shown("Canvas/HUD"); }, 4));
  EXPECT_FALSE(run.shown("Canvas/Tutorial"));
  EXPECT_EQ(run.text("Canvas/Tutorial/Timer"), "0");
}

TEST(BallsTutorial, TheSliderMovesTheBasketUnderTheCountdown) {
  BallsRun run("Level1");
  run.frames(1);
  engine::Slider* slider = run.controller();
  // This only queues the finger going down; the frames that follow deliver it while the tutorial
  // is still on screen.
  run.slideTo(slider->minValue);
  run.frames(2);
  EXPECT_TRUE(run.shown("Canvas/Tutorial"));
  EXPECT_NEAR(run.find("Catcher")->position().x, slider->minValue, 0.01f);
}

// Halves round up: 2.5 reads "3" and 2.4999 reads "2". That 2.5 does not read "2" also shows that
// the label is written before the frame's time is taken off. The panel closes on the value, not on
// the label: 0.4 reads "0" with the tutorial still up, 0.0 closes it. Rounding -0.3 gives a
// negative zero, which must still print as "0".
TEST(BallsTutorial, CountdownShowsTheNearestWholeNumberAndNeverMinusZero) {
  struct Case {
    float value;
    const char* label;
    bool tutorialAfter;
  };
  const Case cases[] = {
      {3.0f, "3", true},  {2.5f, "3", true},  {2.4999f, "2", true}, {1.2f, "1", true},
      {0.4f, "0", true},  {0.0f, "0", false}, {-0.3f, "0", false},  {-0.6f, "-1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    BallsRun run("Level1");
    run.frames(1);
    run.ui()->tutorialTimerValue = c.value;
    run.frames(1);
    EXPECT_EQ(run.text("Canvas/Tutorial/Timer"), c.label);
    EXPECT_EQ(run.shown("Canvas/Tutorial"), c.tutorialAfter);
    EXPECT_EQ(run.shown("Canvas/HUD"), !c.tutorialAfter);
  }
}

// The panel's delay is bracketed: one frame and 0.9 s after the win it is still hidden, and it
// must appear within the next 0.2 s, so between about 0.92 and 1.12 s.
TEST(BallsLevelEnd, WinningShowsThePanelAfterASecondAndAdvancesOnce) {
  BallsRun run("Level2");
  run.ads().setCached("Level Complete");
  run.store().setInt("currentLvl", 2);
  run.store().setInt("currentLvlNo", 2);
  run.frames(1);
  ASSERT_TRUE(run.steerUntil(false, [&] { return run.ui()->winner; }, 60));
  EXPECT_FALSE(run.shown("Canvas/Win"));
  run.frames(1);
  EXPECT_FALSE(run.shown("Canvas/HUD"));
  run.seconds(0.9f);
  EXPECT_FALSE(run.shown("Canvas/Win"));
  ASSERT_TRUE(run.runUntil([&] { return run.shown("Canvas/Win"); }, 0.2f));
  // Three more seconds are some 180 frames with the win still standing; an effect repeated in each
  // frame would push the level past 3 or log "AD" again.
  run.seconds(3);
  EXPECT_TRUE(run.shown("Canvas/Win"));
  EXPECT_FALSE(run.shown("Canvas/Lose"));
  EXPECT_EQ(run.stored("currentLvl"), 3);
  // Winning moves only "currentLvl"; the level number goes up when Next is pressed.
  EXPECT_EQ(run.stored("currentLvlNo"), 2);
  EXPECT_EQ(countOf(run.logLines(), "AD"), 1);
  EXPECT_EQ(run.ads().shown(), (std::vector<std::string>{"Level Complete"}));
  EXPECT_EQ(run.stored("currentCoins"), 0);  // coins come with a lost level
}

TEST(BallsLevelEnd, LosingAwardsTheCoinsOnceThenShowsThePanelAndItsAd) {
  BallsRun run("Level2");
  run.ads().setCached("Game Over");
  run.store().setInt("currentCoins", 100);
  run.frames(1);
  const int coins = run.ui()->coinCount;
  // With an award of 0, the checks below could not tell one payment from none or from several.
  ASSERT_GT(coins, 0);
  ASSERT_TRUE(run.steerUntil(true, [&] { return run.ui()->loser; }, 60));
  EXPECT_EQ(run.lifeBar()->value(), 0);
  run.frames(1);
  // The coins are there one frame after the loss, well before the panel shows.
  EXPECT_EQ(run.stored("currentCoins"), 100 + coins);
  run.seconds(0.9f);
  EXPECT_FALSE(run.shown("Canvas/Lose"));
  ASSERT_TRUE(run.runUntil([&] { return run.shown("Canvas/Lose"); }, 0.2f));
  run.seconds(3);
  EXPECT_EQ(run.stored("currentCoins"), 100 + coins);
  // Nothing was stored here, so level start set it to 1, and a loss does not advance it.
  EXPECT_EQ(run.stored("currentLvl"), 1);
  EXPECT_EQ(countOf(run.logLines(), "AD"), 1);
  EXPECT_EQ(run.ads().shown(), (std::vector<std::string>{"Game Over"}));
  EXPECT_FALSE(run.shown("Canvas/Win"));
  EXPECT_FALSE(run.shown("Canvas/Controller"));
}

// A stored level, the log line its choice must write, and the inclusive range of build indices it
// may load.
struct ChoiceCase {
  const char* what;
  int level;  // stored "currentLvl" before the press
  const char* line;
  int lowest, highest;  // build indices it may load
};

// The start screen has build index 0, so level k sits at index k. Up to 6 the stored level is
// loaded as it is, and 0 leads to level 1. From 7 on the pick is random among 2 to 6, which leaves
// Level1 out.
const ChoiceCase kChoices[] = {
    {"first launch", 0, "Less", 1, 1},
    {"below the last", 3, "Less", 3, 3},
    {"at the last", kTotalLevels, "Less", kTotalLevels, kTotalLevels},
    {"past the last", kTotalLevels + 1, "More", 2, kTotalLevels},
    {"far past the last", kTotalLevels + 20, "More", 2, kTotalLevels},
};

TEST(BallsLevelChoice, PlayFromTheStartScreenLoadsTheStoredLevelOrARandomOnePastTheLast) {
  for (const ChoiceCase& c : kChoices) {
    SCOPED_TRACE(c.what);
    std::set<int> loaded;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      BallsRun run({}, seed);
      run.store().setInt("currentLvl", c.level);
      run.store().setInt("currentLvlNo", 4);
      run.frames(1);
      run.clearEvents();
      run.click("PlayButton");
      EXPECT_EQ(countOf(run.logLines(), c.line), 1);
      // The index is read with no frame in between: the click has already carried the load
      // through.
      int index = run.world().activeSceneIndex();
      EXPECT_GE(index, c.lowest);
      EXPECT_LE(index, c.highest);
      loaded.insert(index);
      EXPECT_EQ(run.stored("currentLvlNo"), 4);  // Play changes nothing stored
    }
    if (c.lowest < c.highest) {
      // Twelve seeds over five possible scenes must give at least three different ones.
      EXPECT_GT(loaded.size(), 2u);  // really a random pick
    }
  }
}

TEST(BallsLevelChoice, NextCountsTheLevelNumberUpAndChoosesTheSameWay) {
  for (const ChoiceCase& c : kChoices) {
    // A stored 0 would be repaired to 1 when Level2 starts, so the unchanged "currentLvl" expected
    // below could not hold.
    if (c.level < 1) continue;
    SCOPED_TRACE(c.what);
    BallsRun run("Level2", 7);
    run.store().setInt("currentLvl", c.level);
    run.store().setInt("currentLvlNo", 8);
    run.frames(1);
    run.clearEvents();
    run.ui()->Next();
    // Next is called directly here, not clicked, so a frame has to pass before the new scene is
    // the active one.
    run.frames(1);
    EXPECT_EQ(countOf(run.logLines(), c.line), 1);
    EXPECT_GE(run.world().activeSceneIndex(), c.lowest);
    EXPECT_LE(run.world().activeSceneIndex(), c.highest);
    EXPECT_EQ(run.stored("currentLvlNo"), 9);
    EXPECT_EQ(run.stored("currentLvl"), c.level);
    run.frames(1);
    EXPECT_EQ(run.label("Canvas/HUD/LevelNo"), "9");
  }
}

// The open scene is Level4 while the store says 2, so a replay that went by the stored level would
// load the wrong scene and fail.
TEST(BallsLevelChoice, AgainReplaysTheSameSceneWithProgressUntouched) {
  BallsRun run("Level4");
  run.store().setInt("currentLvl", 2);
  run.store().setInt("currentLvlNo", 5);
  run.frames(1);
  ASSERT_TRUE(run.steerUntil(true, [&] { return run.shown("Canvas/Lose"); }, 60));
  // Read after the loss has paid its coins, so the comparison covers the press alone.
  int coins = run.stored("currentCoins");
  run.click("AgainButton");
  EXPECT_EQ(run.world().activeSceneName(), "Level4");
  EXPECT_EQ(run.stored("currentLvl"), 2);
  EXPECT_EQ(run.stored("currentLvlNo"), 5);
  EXPECT_EQ(run.stored("currentCoins"), coins);
  EXPECT_FALSE(run.shown("Canvas/Lose"));
  EXPECT_EQ(run.lifeBar()->value(), 100);
}

TEST(BallsSingleton, OneSessionObjectSurvivesEveryLoadOfTheStartScreen) {
  BallsRun run;
  run.frames(1);
  auto sessions = [&] { return run.world().findComponents<game::levels::Singleton>().size(); };
  ASSERT_EQ(sessions(), 1u);
  engine::GameObject* first = run.find("Session");
  run.click("PlayButton");
  EXPECT_EQ(run.world().activeSceneName(), "Level1");
  EXPECT_EQ(sessions(), 1u);
  for (int i = 0; i < 2; ++i) {
    run.world().loadScene(0);
    run.frames(2);
    EXPECT_EQ(run.world().activeSceneName(), "Start");
    EXPECT_EQ(sessions(), 1u);
    // Comparing pointers proves that the first object itself lived on, where a count of one would
    // also pass if a newer one had replaced it.
    EXPECT_EQ(run.find("Session"), first);
  }
  // A second one made beside it while the first lives removes its own object at once.
  engine::GameObject* second = run.world().createObject("SecondSession");
  second->addComponent<game::levels::Singleton>();
  run.frames(1);
  EXPECT_EQ(sessions(), 1u);
  EXPECT_EQ(run.find("SecondSession"), nullptr);
  EXPECT_EQ(run.find("Session"), first);
  EXPECT_TRUE(run.errors().empty());
}

// The worlds run one after the other, each gone before the next is built. If the first left a mark
// that outlived it, the second world's session would take itself for a duplicate and remove its
// object.
TEST(BallsSingleton, EachRunningWorldKeepsItsOwn) {
  for (int world = 0; world < 2; ++world) {
    BallsRun run;
    run.frames(1);
    EXPECT_EQ(run.world().findComponents<game::levels::Singleton>().size(), 1u) << world;
    EXPECT_NE(run.find("Session"), nullptr) << world;
  }
}

}  // namespace
}  // namespace balls_test
