/*
 * Checks how outlines are built and cut into triangles by comparing areas instead of exact
 * triangle lists. polygonArea measures the outline and trianglesArea the pieces, so the tests hold
 * for whatever cut is chosen. The outlines range from plain and concave to degenerate, and the
 * shapes are tried at several pixels-per-unit values.
 */
#include "platform/render/shape_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::test {
namespace {

// The shoelace sum, with the index wrapping round to close the outline. The unit square sums to 2
// and gives 1; fabs makes clockwise outlines count the same.
float polygonArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    Vec2 u = p[i], v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return std::fabs(a) * 0.5f;
}

// Each triangle adds its area as a positive number, so overlaps count twice and cannot cancel out
// against gaps of opposite winding.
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
    // A simple polygon of n corners splits into n - 2 triangles. The L has 6 corners, so 4
    // triangles and 12 indices, with a total area of 3.
    EXPECT_EQ(t.size(), (c.polygon.size() - 2) * 3) << c.what;
    EXPECT_NEAR(trianglesArea(c.polygon, t), polygonArea(c.polygon), 1e-4) << c.what;
  }
}

TEST(Triangulate, DegenerateOutlinesGiveNoFault) {
  EXPECT_TRUE(triangulate({}).empty());
  EXPECT_TRUE(triangulate({{0, 0}, {1, 1}}).empty());
  EXPECT_TRUE(triangulate({{0, 0}, {1, 1}, {2, 2}}).empty()) << "collinear";
  auto bowtie = triangulate({{0, 0}, {1, 1}, {1, 0}, {0, 1}});  // self-crossing
  // A crossing outline has no right answer; the result only may not exceed the two triangles that
  // four corners allow.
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
    // The outline is centred on the origin, so a 4 × 2 box runs from -2 to 2 and from -1 to 1. The
    // circle becomes an ellipse to fill it.
    EXPECT_NEAR(minX, -2, 1e-3);
    EXPECT_NEAR(maxX, 2, 1e-3);
    EXPECT_NEAR(minY, -1, 1e-3);
    EXPECT_NEAR(maxY, 1, 1e-3);
  }
}

// Every shape's triangles cover its outline exactly, whatever the detail, and curves stay
// within half a pixel of the true curve with fewer segments on small shapes.
TEST(ShapeMesh, CoversTheOutlineAtEveryDetail) {
  for (Shape shape : {Shape::Rect, Shape::RoundedRect, Shape::Circle, Shape::Triangle, Shape::Polygon}) {
    for (float ppu : {0.0f, 2.0f, 30.0f, 400.0f}) {
      std::vector<Vec2> l = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
      // Mesh and outline get the same arguments, since the detail changes the number of points and
      // with it the area.
      ShapeMesh m = shapeMesh(shape, {4, 2}, 0.6f, l, ppu);
      std::vector<Vec2> outline = shapeOutline(shape, {4, 2}, 0.6f, l, ppu);
      ASSERT_GE(m.points.size(), outline.size());
      EXPECT_NEAR(trianglesArea(m.points, m.triangles), polygonArea(outline), 1e-3)
          << static_cast<int>(shape) << " at " << ppu;
      if (shape == Shape::Circle && ppu > 0 && ppu <= 30) {  // larger ones get full detail
        float chord = 2 * std::sin(kPi / outline.size()) * 2;                 // radius 2
        // How far a straight segment falls short of the arc. With 8 segments the chord is about
        // 1.53 and the depth about 0.152 units, which at 2 pixels per unit is 0.30 pixels, under
        // the half pixel allowed.
        float depth = 2 - std::sqrt(4 - chord * chord / 4);                     // sagitta, units
        EXPECT_LE(depth * ppu, 0.5f + 1e-3f) << "at " << ppu;
      }
    }
  }
  EXPECT_LT(shapeOutline(Shape::Circle, {1, 1}, 0, {}, 20).size(),
            shapeOutline(Shape::Circle, {1, 1}, 0, {}, 400).size());
}

}  // namespace
}  // namespace engine::test
