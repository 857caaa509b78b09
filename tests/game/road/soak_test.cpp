// Five simulated minutes of the road game at its rising speed: road under the car all
// the time, obstacle groups still coming, no error lines and a bounded number of objects.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/road/road_run.h"

namespace road_test {
namespace {

TEST(RoadSoak, FiveMinutesAtRisingSpeedKeepRoadUnderTheCar) {
  RoadRun r;
  r.start();
  r.lives()->count = 1e9f;  // drives through every obstacle without a pause
  std::size_t early = 0, late = 0;  // most live objects in 30-100 s and after
  for (int second = 0; second < 300; ++second) {
    for (int f = 0; f < 60; f += 10) {
      r.run.frames(10);
      float y = r.car()->position().y;
      bool under = false;
      for (GameObject* piece : r.roadPieces()) {
        const float half = 84;  // half a piece
        if (y >= piece->position().y - half && y <= piece->position().y + half) under = true;
      }
      ASSERT_TRUE(under) << "no road under the car at y " << y << " after " << second << " s";
    }
    std::size_t& most = second < 100 ? early : late;
    if (second >= 30) most = std::max(most, r.run.world().objectCount());
  }
  EXPECT_FLOAT_EQ(r.movement()->speed, 152);
  auto* layer = r.run.find("ObstacleLayer")->getComponent<game::ObstacleSpawner1>();
  EXPECT_GT(layer->spawned(), 100);
  bool aheadOfCar = false;
  for (GameObject* g : r.groups())
    if (g->position().y > r.car()->position().y) aheadOfCar = true;
  EXPECT_TRUE(aheadOfCar);
  EXPECT_EQ(r.errorCount(), 0);
  // Pieces and groups are laid and removed at fixed rates: the count levels off.
  EXPECT_LE(late, early + early / 5);
}

}  // namespace
}  // namespace road_test
