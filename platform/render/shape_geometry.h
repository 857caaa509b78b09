// Outlines and triangles of the built-in shapes, in local units with y up, centred
// on the origin.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/shape.h"

namespace engine {

// The outline, counter-clockwise. `points` is used for Polygon only; Image and Rect
// give the box. A radius larger than the box allows is reduced to fit.
std::vector<Vec2> shapeOutline(Shape shape, Vec2 size, float cornerRadius,
                               const std::vector<Vec2>& points = {});
// Triangles (three indices each) covering a simple polygon of either winding, convex or
// not (ear clipping). Degenerate input gives fewer or no triangles, never a fault.
std::vector<int> triangulate(const std::vector<Vec2>& polygon);

}  // namespace engine
