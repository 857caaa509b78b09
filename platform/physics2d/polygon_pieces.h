// Internal: splitting an outline into the convex pieces of at most eight points that
// Box2D's polygons need. Pure geometry on plain points, in any length unit.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace engine::physics2d_detail {

// Twice the signed area is not needed anywhere; this is the signed area (CCW positive).
float signedArea(const std::vector<Vec2>& pts);
// Drops points within `weld` of the previous kept point (also across the closing edge)
// and points on a straight line between their neighbours.
std::vector<Vec2> cleanOutline(const std::vector<Vec2>& pts, float weld);
// True for a counter-clockwise outline whose every corner turns left.
bool isConvexCCW(const std::vector<Vec2>& pts);
// Convex pieces (counter-clockwise, 3 to maxVertices points) covering a simple outline of
// either winding. Degenerate outlines give no pieces; a self-crossing one is covered by
// its convex hull.
std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& outline, float weld,
                                            int maxVertices = 8);
// Convex hull, counter-clockwise.
std::vector<Vec2> convexHull(std::vector<Vec2> pts);

}  // namespace engine::physics2d_detail
