// Splitting outlines into Box2D-sized convex pieces.
#include "platform/physics2d/polygon_pieces.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::physics2d_detail {
namespace {

// The number of pieces is an upper limit, not an exact count, so a better split still passes. Zero
// is different: it demands that nothing at all comes back.
struct PiecesCase {
  const char* name;
  std::vector<Vec2> outline;
  std::size_t pieces;  // 0: degenerate
  float area;
};

TEST(PolygonPieces, CoverTheOutlineWithConvexPiecesOfAtMostEightPoints) {
  std::vector<Vec2> sixteen;
  for (int i = 0; i < 16; ++i) sixteen.push_back({std::cos(i * kPi / 8), std::sin(i * kPi / 8)});
  // Sixteen triangles from the centre, each 0.5 * sin(pi / 8), about 3.06 together.
  float sixteenArea = 0.5f * 16 * std::sin(kPi / 8);
  // A quarter of a ring in eight segments, as the turning rings' arcs are: one
  // four-cornered piece a segment, not two triangles.
  std::vector<Vec2> arc;
  const float outer = 1.7f, inner = 1.3f, step = kPi / 2 / 8;
  // Out along the outer arc and back along the inner one, which gives a closed counter-clockwise
  // outline of 18 points.
  for (int i = 0; i <= 8; ++i) arc.push_back({outer * std::cos(i * step), outer * std::sin(i * step)});
  for (int i = 8; i >= 0; --i) arc.push_back({inner * std::cos(i * step), inner * std::sin(i * step)});
  // One segment covers 0.5 * sin(step) * (1.7 * 1.7 - 1.3 * 1.3), the outer triangle less the
  // inner one; eight of them make about 0.94.
  float arcArea = 8 * 0.5f * std::sin(step) * (outer * outer - inner * inner);
  // The limit of 3 for the sixteen-gon follows from the eight-point rule: it takes 14 triangles,
  // and an eight-point piece holds 6 of them.
  const PiecesCase cases[] = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
      {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 1},
      {"square with a repeated and a straight-through point",
       {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}},
       1,
       1},
      {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2, 3},
      {"quarter ring", arc, 8, arcArea},
      {"sixteen-gon", sixteen, 3, sixteenArea},
      {"collinear points", {{0, 0}, {1, 1}, {2, 2}}, 0, 0},
      {"two points", {{0, 0}, {1, 0}}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto pieces = convexPieces(c.outline, 1e-3f);
    if (c.pieces == 0) {
      EXPECT_TRUE(pieces.empty());
      continue;
    }
    EXPECT_GE(pieces.size(), 1u);
    EXPECT_LE(pieces.size(), c.pieces);
    float total = 0;
    for (const auto& p : pieces) {
      EXPECT_GE(p.size(), 3u);
      EXPECT_LE(p.size(), 8u);
      EXPECT_TRUE(isConvexCCW(p));
      // Signed areas add up to the outline's area only if pieces neither overlap nor leave gaps.
      total += signedArea(p);
    }
    EXPECT_NEAR(total, c.area, 1e-4f);
  }
}

TEST(PolygonPieces, ASelfCrossingOutlineIsCoveredByItsHull) {
  // A square whose last corner was dragged across the opposite side.
  auto pieces = convexPieces({{0, 0}, {4, 0}, {4, 4}, {1, 4}, {3, -2}}, 1e-3f);
  ASSERT_FALSE(pieces.empty());
  float total = 0;
  for (const auto& p : pieces) {
    EXPECT_TRUE(isConvexCCW(p));
    total += signedArea(p);
  }
  // The hull's area is 18, while the crossed outline's own signed area is 7, so the two results
  // cannot be confused.
  EXPECT_NEAR(total, signedArea(convexHull({{0, 0}, {4, 0}, {4, 4}, {1, 4}, {3, -2}})), 1e-3f);
}

}  // namespace
}  // namespace engine::physics2d_detail
