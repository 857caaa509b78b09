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

bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross2(a, b, p) >= 0 && cross2(b, c, p) >= 0 && cross2(c, a, p) >= 0;
}

}  // namespace

std::vector<Vec2> shapeOutline(Shape shape, Vec2 size, float cornerRadius,
                               const std::vector<Vec2>& points) {
  float hw = size.x * 0.5f, hh = size.y * 0.5f;
  switch (shape) {
    case Shape::Polygon:
      return points;
    case Shape::Triangle:
      return {{-hw, -hh}, {hw, -hh}, {0, hh}};
    case Shape::Circle: {
      std::vector<Vec2> out;
      for (int i = 0; i < kCircleSegments; ++i) {
        float a = 2 * kPi * i / kCircleSegments;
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
      for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= kCornerSegments; ++i) {
          float a = kPi * 0.5f * (c + static_cast<float>(i) / kCornerSegments);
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
