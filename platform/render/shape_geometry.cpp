#include "platform/render/shape_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kCircleSegments = 40;
constexpr int kCornerSegments = 8;

float cross2(Vec2 a, Vec2 b, Vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float signedArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    Vec2 u = p[i], v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a * 0.5f;
}

// Segments for an arc of `radians` of a circle of `radius` units: enough that no chord
// strays more than half a pixel from the arc, at most `most`.
int arcSegments(float radians, float radius, float pixelsPerUnit, int most) {
  float px = radius * pixelsPerUnit;
  if (pixelsPerUnit <= 0 || px <= 0.5f) return pixelsPerUnit <= 0 ? most : 1;
  float step = 2 * std::acos(1 - 0.5f / px);  // the angle of a chord half a pixel deep
  return std::clamp(static_cast<int>(std::ceil(radians / step)), 1, most);
}

bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross2(a, b, p) >= 0 && cross2(b, c, p) >= 0 && cross2(c, a, p) >= 0;
}

}  // namespace

std::vector<Vec2> shapeOutline(Shape shape, Vec2 size, float cornerRadius,
                               const std::vector<Vec2>& points, float pixelsPerUnit) {
  float hw = size.x * 0.5f, hh = size.y * 0.5f;
  switch (shape) {
    case Shape::Polygon:
      return points;
    case Shape::Triangle:
      return {{-hw, -hh}, {hw, -hh}, {0, hh}};
    case Shape::Circle: {
      std::vector<Vec2> out;
      int n = std::max(8, arcSegments(2 * kPi, std::max(hw, hh), pixelsPerUnit, kCircleSegments));
      for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * i / n;
        out.push_back({std::cos(a) * hw, std::sin(a) * hh});
      }
      return out;
    }
    case Shape::RoundedRect: {
      float r = std::clamp(cornerRadius, 0.0f, std::min(hw, hh));
      if (r <= 0) break;
      std::vector<Vec2> out;
      const Vec2 centres[4] = {
          {hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}, {hw - r, -hh + r}};
      int n = arcSegments(kPi * 0.5f, r, pixelsPerUnit, kCornerSegments);
      for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= n; ++i) {
          float a = kPi * 0.5f * (c + static_cast<float>(i) / n);
          out.push_back(centres[c] + Vec2{std::cos(a) * r, std::sin(a) * r});
        }
      return out;
    }
    case Shape::Rect:
    case Shape::Image:
      break;
  }
  return {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
}

ShapeMesh shapeMesh(Shape shape, Vec2 size, float cornerRadius, const std::vector<Vec2>& points,
                    float pixelsPerUnit) {
  ShapeMesh m;
  m.points = shapeOutline(shape, size, cornerRadius, points, pixelsPerUnit);
  auto& p = m.points;
  auto& t = m.triangles;
  int n = static_cast<int>(p.size());
  if (n < 3) return m;
  auto quad = [&t](int a, int b, int c, int d) { t.insert(t.end(), {a, b, c, a, c, d}); };
  if (shape == Shape::Polygon) {
    t = triangulate(p);
  } else if (n == 4) {
    quad(0, 1, 2, 3);  // the box
  } else if (shape == Shape::RoundedRect) {
    // Four arcs of `segments` + 1 points (top right, top left, bottom left, bottom right,
    // counter-clockwise); with the arcs' centres: a middle box, four side bands and four
    // corner fans.
    const int k = n / 4, segments = k - 1;
    int c0 = n;
    for (int c = 0; c < 4; ++c) {
      Vec2 a = p[c * k], b = p[c * k + segments];
      // The centre is where the arc's end tangents meet: x of one end, y of the other.
      p.push_back(c % 2 == 0 ? Vec2{b.x, a.y} : Vec2{a.x, b.y});
    }
    quad(c0 + 2, c0 + 3, c0 + 0, c0 + 1);
    for (int c = 0; c < 4; ++c) {
      int next = (c + 1) % 4;
      // From the end of arc c to the start of the next arc, between their centres.
      quad(c0 + next, c0 + c, c * k + segments, next * k);
      for (int i = 0; i < segments; ++i) t.insert(t.end(), {c0 + c, c * k + i, c * k + i + 1});
    }
  } else {
    p.push_back({0, 0});  // circles and triangles: a fan from the middle
    for (int i = 0; i < n; ++i) t.insert(t.end(), {n, i, (i + 1) % n});
  }
  return m;
}

std::vector<int> triangulate(const std::vector<Vec2>& polygon) {
  std::vector<int> out;
  int n = static_cast<int>(polygon.size());
  if (n < 3) return out;
  std::vector<int> idx(n);
  for (int i = 0; i < n; ++i) idx[i] = i;
  if (signedArea(polygon) < 0) std::reverse(idx.begin(), idx.end());
  // Ear clipping; a polygon that allows no ear (self-crossing) ends the loop early.
  int guard = 0;
  while (idx.size() > 3 && guard < 4 * n * n) {
    bool clipped = false;
    int m = static_cast<int>(idx.size());
    for (int i = 0; i < m; ++i) {
      int ia = idx[(i + m - 1) % m], ib = idx[i], ic = idx[(i + 1) % m];
      Vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
      ++guard;
      if (cross2(a, b, c) <= 1e-9f) continue;  // reflex or flat corner
      bool blocked = false;
      for (int k : idx) {
        if (k == ia || k == ib || k == ic) continue;
        if (inTriangle(polygon[k], a, b, c)) {
          blocked = true;
          break;
        }
      }
      if (blocked) continue;
      out.insert(out.end(), {ia, ib, ic});
      idx.erase(idx.begin() + i);
      clipped = true;
      break;
    }
    if (!clipped) break;
  }
  if (idx.size() == 3 && cross2(polygon[idx[0]], polygon[idx[1]], polygon[idx[2]]) > 0)
    out.insert(out.end(), {idx[0], idx[1], idx[2]});
  return out;
}

}  // namespace engine
