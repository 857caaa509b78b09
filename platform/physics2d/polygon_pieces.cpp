/*
 * Cuts a polygon outline into convex counter-clockwise pieces of limited size for the physics
 * shapes. The outline is cleaned and turned counter-clockwise first, because the corner and
 * triangle tests rely on that winding. A convex outline is only split by size, while a concave one
 * is clipped into triangles that are then merged back into larger pieces. Outlines that cross
 * themselves or cannot be clipped fall back to their convex hull, and degenerate ones give no
 * pieces.
 */
#include "platform/physics2d/polygon_pieces.h"

#include <algorithm>
#include <cmath>

namespace engine::physics2d_detail {

namespace {

// Twice the signed area of triangle o, a, b: positive when the path turns left at a, zero when the
// points are in line.
float cross2(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Expects a counter-clockwise triangle. Points on its border count as inside, so they also block
// an ear.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross2(a, b, p) >= 0 && cross2(b, c, p) >= 0 && cross2(c, a, p) >= 0;
}

// Splits a convex CCW outline into fans of at most maxVertices points.
void splitConvex(const std::vector<Vec2>& poly, int maxVertices,
                 std::vector<std::vector<Vec2>>& out) {
  int n = static_cast<int>(poly.size());
  if (n <= maxVertices) {
    out.push_back(poly);
    return;
  }
  // Every piece starts at poly[0] and shares an edge with the one before. With 10 points and a
  // limit of 8, the pieces are 0 to 7 and then 0, 7, 8, 9. The limit must be at least 3, or start
  // would not advance.
  for (int start = 1; start < n - 1; start += maxVertices - 2) {
    std::vector<Vec2> piece{poly[0]};
    for (int i = start; i < std::min(n, start + maxVertices - 1); ++i) piece.push_back(poly[i]);
    if (piece.size() >= 3) out.push_back(std::move(piece));
  }
}

// Proper crossing of segments ab and cd (touching ends do not count).
bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  float d1 = cross2(a, b, c), d2 = cross2(a, b, d), d3 = cross2(c, d, a), d4 = cross2(c, d, b);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool selfCrossing(const std::vector<Vec2>& poly) {
  std::size_t n = poly.size();
  // Starting at i + 2 leaves out the next edge, which shares a corner with this one.
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
      if (segmentsCross(poly[i], poly[(i + 1) % n], poly[j], poly[(j + 1) % n])) return true;
    }
  return false;
}

// Two pieces sharing an edge become one while their union stays convex and small enough
// (a strip of triangles becomes a strip of quadrilaterals): fewer shapes for the physics
// to keep and move.
void mergePieces(std::vector<std::vector<Vec2>>& pieces, float weld, int maxVertices) {
  // Exact comparison works because pieces copy their corners from the same outline without
  // computing new ones.
  auto findEdge = [](const std::vector<Vec2>& p, Vec2 a, Vec2 b) -> std::ptrdiff_t {
    for (std::size_t i = 0; i < p.size(); ++i)
      if (p[i] == a && p[(i + 1) % p.size()] == b) return static_cast<std::ptrdiff_t>(i);
    return -1;
  };
  bool merged = true;
  // Each merge removes one piece, so the loop ends.
  while (merged) {
    merged = false;
    for (std::size_t i = 0; i < pieces.size() && !merged; ++i) {
      const std::vector<Vec2>& p = pieces[i];
      for (std::size_t e = 0; e < p.size() && !merged; ++e) {
        Vec2 a = p[e], b = p[(e + 1) % p.size()];
        for (std::size_t j = i + 1; j < pieces.size() && !merged; ++j) {
          const std::vector<Vec2>& q = pieces[j];
          // Two counter-clockwise pieces run along a shared edge in opposite directions, hence b
          // before a.
          std::ptrdiff_t k = findEdge(q, b, a);
          if (k < 0) continue;
          // p from b round to a, then q from after a round to before b.
          std::vector<Vec2> joined;
          // For p = A, B, C and q = A, C, D the shared edge is C to A: p gives A, B, C and q adds
          // D.
          for (std::size_t n = 0; n < p.size(); ++n) joined.push_back(p[(e + 1 + n) % p.size()]);
          for (std::size_t n = 2; n < q.size(); ++n) joined.push_back(q[(static_cast<std::size_t>(k) + n) % q.size()]);
          // Joining can leave a corner straight; dropping it first may bring the union within the
          // limit.
          joined = cleanOutline(joined, weld);
          if (static_cast<int>(joined.size()) > maxVertices || joined.size() < 3 || !isConvexCCW(joined)) continue;
          pieces[i] = std::move(joined);
          pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
          // The references p and q no longer hold after the erase, so all loops stop and the
          // search restarts.
          merged = true;
        }
      }
    }
  }
}

}  // namespace

// Shoelace sum: positive for counter-clockwise outlines, negative for clockwise ones, 0 for an
// empty list.
float signedArea(const std::vector<Vec2>& pts) {
  float a = 0;
  for (std::size_t i = 0, n = pts.size(); i < n; ++i) {
    Vec2 p = pts[i], q = pts[(i + 1) % n];
    a += p.x * q.y - q.x * p.y;
  }
  return a * 0.5f;
}

// Each point is compared with the last one kept, so a run of tiny steps still yields a point once
// it has gone farther than weld. The result can have fewer than three points, which callers must
// check.
std::vector<Vec2> cleanOutline(const std::vector<Vec2>& pts, float weld) {
  std::vector<Vec2> out;
  for (Vec2 p : pts)
    if (out.empty() || (p - out.back()).length() > weld) out.push_back(p);
  while (out.size() > 1 && (out.front() - out.back()).length() <= weld) out.pop_back();
  // Straight-through points add nothing and upset convexity tests.
  bool removed = true;
  while (removed && out.size() >= 3) {
    removed = false;
    for (std::size_t i = 0; i < out.size() && out.size() >= 3; ++i) {
      Vec2 a = out[(i + out.size() - 1) % out.size()], b = out[i], c = out[(i + 1) % out.size()];
      float len = (c - a).length();
      // The cross product over len is b's distance from the line a to c. The dot product test
      // keeps the tip of a spike, where the path turns back on itself.
      if (len > 0 && std::fabs(cross2(a, b, c)) / len <= weld * 0.5f &&
          (b - a).x * (c - b).x + (b - a).y * (c - b).y >= 0) {
        out.erase(out.begin() + static_cast<long>(i));
        removed = true;
      }
    }
  }
  return out;
}

bool isConvexCCW(const std::vector<Vec2>& pts) {
  std::size_t n = pts.size();
  if (n < 3) return false;
  // Strict: a single straight corner makes the outline count as not convex.
  for (std::size_t i = 0; i < n; ++i)
    if (cross2(pts[i], pts[(i + 1) % n], pts[(i + 2) % n]) <= 0) return false;
  return true;
}

// Sorts by x, then y, and builds the lower chain left to right and the upper chain back. Points in
// line are dropped.
std::vector<Vec2> convexHull(std::vector<Vec2> pts) {
  std::sort(pts.begin(), pts.end(),
            [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (pts.size() < 3) return pts;
  std::vector<Vec2> h(2 * pts.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross2(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
    h[k++] = pts[i];
  }
  // t keeps the upper chain from popping points of the finished lower one.
  for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross2(h[k - 2], h[k - 1], pts[i - 1]) <= 0) --k;
    h[k++] = pts[i - 1];
  }
  // The upper chain ends on the starting point again, so the last entry is dropped.
  h.resize(k - 1);
  return h;
}

std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& outline, float weld,
                                            int maxVertices) {
  std::vector<std::vector<Vec2>> out;
  std::vector<Vec2> poly = cleanOutline(outline, weld);
  if (poly.size() < 3) return out;
  float area = signedArea(poly);
  // Too thin to make a useful shape; the caller gets no pieces.
  if (std::fabs(area) <= weld * weld) return out;
  if (area < 0) std::reverse(poly.begin(), poly.end());
  if (isConvexCCW(poly)) {
    splitConvex(poly, maxVertices, out);
    return out;
  }
  // The hull covers the whole outline, so its notches are filled in.
  if (selfCrossing(poly)) {
    std::vector<Vec2> hull = convexHull(poly);
    if (hull.size() >= 3) splitConvex(hull, maxVertices, out);
    return out;
  }
  // Ear clipping.
  std::vector<Vec2> rest = poly;
  std::vector<std::vector<Vec2>> triangles;
  while (rest.size() > 3) {
    std::size_t n = rest.size();
    bool clipped = false;
    for (std::size_t i = 0; i < n; ++i) {
      Vec2 a = rest[(i + n - 1) % n], b = rest[i], c = rest[(i + 1) % n];
      if (cross2(a, b, c) <= 0) continue;  // reflex corner
      bool empty = true;
      for (std::size_t j = 0; j < n && empty; ++j) {
        if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
        // A corner inside the triangle means that cutting here would slice through the rest of the
        // outline.
        if (insideTriangle(rest[j], a, b, c)) empty = false;
      }
      if (!empty) continue;
      triangles.push_back({a, b, c});
      rest.erase(rest.begin() + static_cast<long>(i));
      clipped = true;
      // The indices have shifted, so the search starts over on the shortened outline.
      break;
    }
    if (!clipped) {  // not a simple outline
      out.clear();
      std::vector<Vec2> hull = convexHull(poly);
      if (hull.size() >= 3) splitConvex(hull, maxVertices, out);
      return out;
    }
  }
  // The three corners left over are the last triangle.
  triangles.push_back(rest);
  for (auto& t : triangles)
    if (signedArea(t) > weld * weld) out.push_back(std::move(t));
  mergePieces(out, weld, maxVertices);
  return out;
}

}  // namespace engine::physics2d_detail
