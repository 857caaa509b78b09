// The ball catcher in two windows on one data folder (two runs, each with the SQLite
// store a window has): one window's lost level has awarded its coins and is held before
// its frame ends, so before the award is committed, while the other wins a level, moves
// on and loses the next. Every award and every level won stands.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/store/sqlite_store.h"
#include "tests/game/balls/balls_run.h"
#include "tests/support/test_folder.h"

namespace balls_test {
namespace {

namespace fs = std::filesystem;

TEST(BallsTwoWindows, LevelsWonAndCoinsAwardedInBothWindowsAllCount) {
  const fs::path dir = engine::test::testFolder("balls-two-windows");
  fs::remove_all(dir);
  {
    engine::SqliteStore seed(dir / engine::SqliteStore::kFileName);
    seed.setInt("currentLvl", 2);
    seed.setInt("currentLvlNo", 2);
    seed.setInt("currentCoins", 100);
  }
  int firstCoins = 0, secondCoins = 0;
  {
    BallsRun first(engine::test::OnDisk{dir}, "Level2", 1);
    BallsRun second(engine::test::OnDisk{dir}, "Level2", 2);
    first.frames(1);
    second.frames(1);
    firstCoins = first.ui()->coinCount;
    ASSERT_GT(firstCoins, 0);

    // The first window loses; its award is made, and the window holds still before the
    // end of that frame hands it to its store's writer.
    ASSERT_TRUE(first.steerUntil(true, [&] { return first.stored("currentCoins") == 100 + firstCoins; }, 60));

    ASSERT_TRUE(second.steerUntil(false, [&] { return second.ui()->winner; }, 60));
    second.seconds(1.5f);
    ASSERT_EQ(second.stored("currentLvl"), 3);
    second.click("NextButton");
    second.frames(2);
    ASSERT_EQ(second.world().activeSceneName(), "Level3");
    second.frames(1);
    secondCoins = second.ui()->coinCount;
    ASSERT_TRUE(second.steerUntil(true, [&] { return second.ui()->loser; }, 60));
    second.seconds(0.5f);
    ASSERT_TRUE(second.settings().flush(10.0));
    EXPECT_EQ(second.stored("currentCoins"), 100 + secondCoins) << "the first window's award is not committed yet";

    first.seconds(0.5f);
    ASSERT_TRUE(first.settings().flush(10.0));
    EXPECT_EQ(first.stored("currentCoins"), 100 + firstCoins + secondCoins);
    EXPECT_EQ(first.stored("currentLvl"), 3);
    ASSERT_TRUE(second.settings().flush(10.0));
    EXPECT_EQ(second.stored("currentCoins"), 100 + firstCoins + secondCoins);
  }
  {
    engine::SqliteStore disk(dir / engine::SqliteStore::kFileName);
    EXPECT_EQ(disk.getInt("currentCoins"), 100 + firstCoins + secondCoins);
    EXPECT_EQ(disk.getInt("currentLvl"), 3);
    EXPECT_EQ(disk.getInt("currentLvlNo"), 3);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace balls_test
