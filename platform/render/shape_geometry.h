// Outlines and triangles of the built-in shapes, in local units with y up, centred
// on the origin.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/shape.h"

namespace engine {

// The outline, counter-clockwise. `points` is used for Polygon only; Image and Rect
// give the box. A radius larger than the box allows is reduced to fit.
// `pixelsPerUnit` (screen pixels per local unit) lets arcs use as few segments as keep
// them within half a pixel of the true curve; 0 draws them in full detail.
std::vector<Vec2> shapeOutline(Shape shape, Vec2 size, float cornerRadius,
                               const std::vector<Vec2>& points = {}, float pixelsPerUnit = 0);
// A shape as points and triangles (three indices each) cut for painting: rectangles of
// the shape come out as pairs of triangles over an axis-aligned box of its own (a
// renderer can fill those as rectangles), and fans start at a centre instead of a corner,
// so no triangle reaches across the whole shape (a software rasteriser pays for every
// triangle's bounding box).
struct ShapeMesh {
  std::vector<Vec2> points;
  std::vector<int> triangles;
};
ShapeMesh shapeMesh(Shape shape, Vec2 size, float cornerRadius,
                    const std::vector<Vec2>& points = {}, float pixelsPerUnit = 0);

// Triangles (three indices each) covering a simple polygon of either winding, convex or
// not (ear clipping). Degenerate input gives fewer or no triangles, never a fault.
std::vector<int> triangulate(const std::vector<Vec2>& polygon);

}  // namespace engine
