#include "platform/render/shape_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::test {
namespace {

float polygonArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    Vec2 u = p[i], v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return std::fabs(a) * 0.5f;
}

float trianglesArea(const std::vector<Vec2>& p, const std::vector<int>& t) {
  float a = 0;
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    Vec2 u = p[t[i]], v = p[t[i + 1]], w = p[t[i + 2]];
    a += std::fabs((v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x)) * 0.5f;
  }
  return a;
}

TEST(Triangulate, CoversThePolygonExactlyWhateverItsWinding) {
  struct Case {
    const char* what;
    std::vector<Vec2> polygon;
  };
  const Case cases[] = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      {"square, clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
      {"L (concave)", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
      {"arrow (concave)", {{0, 0}, {2, 1}, {0, 2}, {0.5f, 1}}},
      {"star",
       {{0, 3},
        {0.7f, 1},
        {3, 1},
        {1.2f, -0.3f},
        {2, -2.5f},
        {0, -1},
        {-2, -2.5f},
        {-1.2f, -0.3f},
        {-3, 1},
        {-0.7f, 1}}},
  };
  for (const auto& c : cases) {
    auto t = triangulate(c.polygon);
    EXPECT_EQ(t.size(), (c.polygon.size() - 2) * 3) << c.what;
    EXPECT_NEAR(trianglesArea(c.polygon, t), polygonArea(c.polygon), 1e-4) << c.what;
  }
}

TEST(Triangulate, DegenerateOutlinesGiveNoFault) {
  EXPECT_TRUE(triangulate({}).empty());
  EXPECT_TRUE(triangulate({{0, 0}, {1, 1}}).empty());
  EXPECT_TRUE(triangulate({{0, 0}, {1, 1}, {2, 2}}).empty()) << "collinear";
  auto bowtie = triangulate({{0, 0}, {1, 1}, {1, 0}, {0, 1}});  // self-crossing
  EXPECT_LE(bowtie.size(), 6u);
}

TEST(ShapeOutline, ShapesFitTheirBox) {
  for (Shape s : {Shape::Rect, Shape::RoundedRect, Shape::Circle, Shape::Triangle}) {
    auto o = shapeOutline(s, {4, 2}, 5);  // a radius too large is cut down to fit
    ASSERT_GE(o.size(), 3u);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (Vec2 p : o) {
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    EXPECT_NEAR(minX, -2, 1e-3);
    EXPECT_NEAR(maxX, 2, 1e-3);
    EXPECT_NEAR(minY, -1, 1e-3);
    EXPECT_NEAR(maxY, 1, 1e-3);
  }
}

}  // namespace
}  // namespace engine::test
