// At its top speed of 152 units a second the car moves about 3 units a physics step; it
// must still meet every coin and obstacle in its lane, wherever they fall between steps.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/road/road_run.h"

namespace road_test {
namespace {

constexpr float kTopSpeed = 152;
constexpr float kStepLength = kTopSpeed * 0.02f;  // units driven in one physics step
constexpr int kPhases = 8;                        // offsets tried within one step

TEST(RoadTopSpeed, TheCarMeetsEveryCoinAndObstacleItCrossesAtAnyOffset) {
  RoadRun r;
  r.start();
  // Off the road, where no group is laid, until both speeds have stepped up to the top.
  r.place(200, kStartY);
  ASSERT_TRUE(r.run.runUntil([&] { return r.movement()->speed == kTopSpeed; }, 50));
  r.lives()->count = 1e6f;  // every obstacle costs a life without pausing the game
  auto* layer = r.run.find("ObstacleLayer")->getComponent<game::ObstacleSpawner1>();
  // Template 0: an obstacle across the left lane, four coins up the right lane.
  const engine::TemplateRef& conesLeft = layer->Obstacles.at(0);
  ASSERT_EQ(conesLeft->name(), "ConesLeft");

  struct Lane {
    const char* what;
    float x;
    int coins, lives;  // met per crossing
  };
  for (Lane lane : {Lane{"coins", kLaneX, 4, 0}, Lane{"obstacle", -kLaneX, 0, 1}}) {
    for (int k = 0; k < kPhases; ++k) {
      SCOPED_TRACE(std::string(lane.what) + ", offset " + std::to_string(k) + "/" + std::to_string(kPhases));
      float y = r.car()->position().y;
      GameObject* group = r.run.world().spawn(conesLeft, {-6.4f, y + 40 + kStepLength * k / kPhases, 0});
      ASSERT_NE(group, nullptr);
      r.place(lane.x, y);
      float coins = r.gameManager()->CoinsCount;
      int lives = r.lives()->Lives;
      int total = r.stored("TotalCoins");
      ASSERT_TRUE(r.run.runUntil([&] { return r.car()->position().y > group->position().y + 60; }, 2));
      EXPECT_NEAR(r.carBody()->velocity().y, kTopSpeed, 1e-3);
      EXPECT_EQ(r.gameManager()->CoinsCount - coins, static_cast<float>(lane.coins));
      EXPECT_EQ(r.stored("TotalCoins") - total, lane.coins);
      EXPECT_EQ(lives - r.lives()->Lives, lane.lives);
      int left = 0;
      for (GameObject* c : group->children())
        if (c->getComponent<game::Coins>()) ++left;
      EXPECT_EQ(left, 4 - lane.coins) << "coins met are gone";
      r.run.world().destroy(group);
    }
  }
  EXPECT_EQ(r.errorCount(), 0);
}

}  // namespace
}  // namespace road_test
