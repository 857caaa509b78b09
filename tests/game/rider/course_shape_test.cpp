// The rider's ground line on its own: made from a seed, flat at the start, never too
// steep to drive on, and rougher the farther it goes.
#include "game/arcade/rider/course_shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using engine::Vec2;
using game::rider::CourseShape;

std::vector<Vec2> pointsUpTo(CourseShape& c, float x) {
  c.extendTo(x);
  std::vector<Vec2> out;
  for (std::size_t i = c.first(); i < c.end(); ++i) out.push_back(c.point(i));
  return out;
}

// What the buggy meets between x0 and x1: the summed rise and fall, and the steepest up
// and down slopes (rise over run).
struct Roughness {
  float travel = 0, steepestUp = 0, steepestDown = 0;
};
Roughness roughness(const std::vector<Vec2>& pts, float x0, float x1) {
  Roughness r;
  for (std::size_t i = 1; i < pts.size(); ++i) {
    Vec2 a = pts[i - 1], b = pts[i];
    if (a.x < x0 || b.x > x1) continue;
    float slope = (b.y - a.y) / (b.x - a.x);
    r.travel += std::abs(b.y - a.y);
    r.steepestUp = std::max(r.steepestUp, slope);
    r.steepestDown = std::max(r.steepestDown, -slope);
  }
  return r;
}

TEST(CourseShape, TheSameSeedLaysTheSameCourseAndAnotherSeedAnother) {
  CourseShape a(5, {}), b(5, {}), c(6, {});
  std::vector<Vec2> pa = pointsUpTo(a, 1500), pb = pointsUpTo(b, 1500), pc = pointsUpTo(c, 1500);
  ASSERT_EQ(pa.size(), pb.size());
  for (std::size_t i = 0; i < pa.size(); ++i) ASSERT_EQ(pa[i], pb[i]) << i;
  float differ = 0;
  for (float x = 100; x < 1500; x += 10) differ = std::max(differ, std::abs(a.heightAt(x) - c.heightAt(x)));
  EXPECT_GT(differ, 1.0f) << "seeds 5 and 6 lay the same ground";
}

TEST(CourseShape, StartsFlatAndRunsOnWithoutGapsOrOverhangs) {
  CourseShape::Settings settings;
  settings.start = -1.6f;
  settings.flatUntil = 30;
  for (int seed : {1, 2, 3, 7, 11}) {
    SCOPED_TRACE(seed);
    CourseShape c(seed, settings);
    std::vector<Vec2> pts = pointsUpTo(c, 5000);
    EXPECT_FLOAT_EQ(pts.front().x, -1.6f);
    EXPECT_GE(pts.back().x, 5000);
    for (std::size_t i = 1; i < pts.size(); ++i) {
      float step = pts[i].x - pts[i - 1].x;
      ASSERT_GT(step, 0) << "x goes back or stands still at " << pts[i].x;
      ASSERT_LE(step, 1.0001f) << "a gap after " << pts[i - 1].x;
      if (pts[i].x <= 30) {
        ASSERT_EQ(pts[i].y, 0) << "the start is flat";
      }
    }
  }
}

TEST(CourseShape, NoUpslopeIsTooSteepToDriveOn) {
  // The buggy's drive stalls at about 33 degrees from a standstill; only a kicker's
  // short ramp goes a little steeper, and the run-up carries the buggy over it.
  const float kicker = std::tan(36 * engine::kDegToRad);
  for (int seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    CourseShape c(seed, {});
    EXPECT_LE(roughness(pointsUpTo(c, 6000), -100, 6000).steepestUp, kicker);
  }
}

TEST(CourseShape, GrowsRougherAndSteeperWithDistance) {
  CourseShape::Settings settings;  // hardest from 2030 on
  for (int seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    CourseShape c(seed, settings);
    std::vector<Vec2> pts = pointsUpTo(c, 2600);
    Roughness early = roughness(pts, 30, 530), late = roughness(pts, 2030, 2530);
    EXPECT_GT(late.travel, 1.3f * early.travel);
    EXPECT_GT(late.steepestUp, early.steepestUp);
    EXPECT_EQ(c.difficulty(0), 0);
    EXPECT_EQ(c.difficulty(1e6f), 1);
  }
}

TEST(CourseShape, ForgetsThePointsBehindAndKeepsTheIndicesOfTheRest) {
  CourseShape c(3, {});
  c.extendTo(400);
  std::size_t mid = (c.first() + c.end()) / 2;
  Vec2 kept = c.point(mid);
  float ahead = c.heightAt(300);
  c.forgetBefore(mid);
  EXPECT_EQ(c.first(), mid);
  EXPECT_EQ(c.point(mid), kept);
  EXPECT_EQ(c.heightAt(300), ahead);
  EXPECT_EQ(c.heightAt(kept.x - 50), kept.y) << "behind the first point kept, its height";
}

}  // namespace
