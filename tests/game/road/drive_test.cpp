// The road game's start, drive and lanes played headless through its real scene, with
// real 2D physics: the frozen start menu, the speed steps of car and camera, lane taps,
// the distance score and the coin total written to the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/game/road/road_run.h"

namespace road_test {
namespace {

TEST(RoadDrive, OpensFrozenOnTheStartMenuAsksForThePortraitScreenAndDrivesOnlyAfterPlay) {
  RoadRun r;
  EXPECT_EQ(r.timeScale(), 0);
  EXPECT_TRUE(r.run.shown("Canvas/StartMenu"));
  EXPECT_FALSE(r.run.shown("Canvas/HUD"));
  auto request = r.run.world().resolutionRequest();
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->width, 720);
  EXPECT_EQ(request->height, 1280);
  EXPECT_TRUE(request->fullscreen);
  r.run.seconds(2);
  EXPECT_FLOAT_EQ(r.car()->position().y, kStartY);
  EXPECT_FALSE(r.gameManager()->StartGame);

  r.start();
  EXPECT_EQ(r.timeScale(), 1);
  EXPECT_TRUE(r.gameManager()->StartGame);
  EXPECT_TRUE(r.run.shown("Canvas/HUD"));
  EXPECT_FALSE(r.run.shown("Canvas/StartMenu"));
  r.run.seconds(1);
  EXPECT_GT(r.car()->position().y, kStartY + 30);
  EXPECT_FLOAT_EQ(r.car()->position().x, -kLaneX);
  EXPECT_EQ(r.errorCount(), 0);
}

TEST(RoadDrive, ShopAndBackKeepTimeFrozen) {
  RoadRun r;
  r.run.click("ShopButton");
  EXPECT_TRUE(r.run.shown("Canvas/Shop"));
  EXPECT_FALSE(r.run.shown("Canvas/StartMenu"));
  EXPECT_FALSE(r.run.shown("Canvas/HUD"));
  EXPECT_EQ(r.timeScale(), 0);
  r.run.click("BackButton");
  EXPECT_TRUE(r.run.shown("Canvas/StartMenu"));
  EXPECT_FALSE(r.run.shown("Canvas/Shop"));
  EXPECT_EQ(r.timeScale(), 0);
}

// Off the road, where nothing is laid in its way, the car drives 50 s: both speeds step
// by 8 every 3 s together and settle at 152, and the camera climbs by its own body.
TEST(RoadDrive, CarAndCameraSpeedsStepBy8Every3SecondsAndStayAt152) {
  RoadRun r;
  r.start();
  r.place(200, kStartY);
  float t0 = r.run.world().time().time();
  auto played = [&] { return r.run.world().time().time() - t0; };
  for (int step = 0; step <= 16; ++step) {
    // Midway between two steps, so frame boundaries do not matter.
    r.run.runUntil([&] { return played() >= 3.0f * static_cast<float>(step) + 1.5f; }, 4);
    float expected = std::min(40.0f + 8.0f * static_cast<float>(step), 152.0f);
    EXPECT_FLOAT_EQ(r.movement()->speed, expected) << "step " << step;
    EXPECT_FLOAT_EQ(r.cameraMovement()->speed, expected) << "step " << step;
    EXPECT_NEAR(r.carBody()->velocity().y, expected, 1e-3) << "step " << step;
    EXPECT_NEAR(r.cameraBody()->velocity().y, expected, 1e-3) << "step " << step;
    EXPECT_NEAR(r.carBody()->velocity().x, 0, 1e-4);
  }
  float camY = r.camera()->position().y;
  r.run.seconds(1);
  EXPECT_NEAR(r.camera()->position().y - camY, 152, 6);
  EXPECT_FLOAT_EQ(r.camera()->position().z, -10);
}

TEST(RoadDrive, TapsAlternateLanesOnlyWhileDriving) {
  RoadRun r;
  r.tapRoad();
  r.tapRoad();
  EXPECT_EQ(r.movement()->MouseClicks, 0) << "before the start";
  EXPECT_FLOAT_EQ(r.car()->position().x, -kLaneX);
  r.start();
  EXPECT_EQ(r.movement()->MouseClicks, 0) << "the start button's press is no lane tap";
  for (float x : {kLaneX, -kLaneX, kLaneX}) {
    r.tapRoad();
    EXPECT_FLOAT_EQ(r.car()->position().x, x);
    EXPECT_FLOAT_EQ(r.carBody()->position().x, x);
  }
  EXPECT_EQ(r.movement()->MouseClicks, 3);
  r.lives()->count = 3;
  r.gameManager()->StartGame = false;  // as a lost life leaves it
  r.tapRoad();
  EXPECT_EQ(r.movement()->MouseClicks, 3) << "while paused";
  EXPECT_FLOAT_EQ(r.car()->position().x, kLaneX);
}

TEST(RoadDrive, DistanceScoreIsTheHeightAbove33CutTowardZero) {
  RoadRun r;
  struct Case {
    float y;
    const char* shown;
  };
  for (Case c : {Case{33, "0"}, Case{32.5f, "0"}, Case{31.5f, "-1"}, Case{33.99f, "0"}, Case{34, "1"},
                 Case{1033.7f, "1000"}, Case{-10.2f, "-43"}}) {
    r.place(-kLaneX, c.y);
    r.run.frames(1);
    EXPECT_EQ(r.text("Canvas/HUD/Score"), c.shown) << c.y;
  }
}

TEST(RoadDrive, EveryFrameLogsTheStoredCoinTotalAndShowsBothCounts) {
  RoadRun r;
  r.run.store().setInt("TotalCoins", 37);
  r.run.clearEvents();
  r.run.frames(5);
  auto lines = r.run.logLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "37"), 5);
  EXPECT_EQ(r.text("Canvas/Wallet/Total"), "37");
  EXPECT_EQ(r.text("Canvas/HUD/Coins/Count"), "0");
}

}  // namespace
}  // namespace road_test
