#include "platform/render/mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

Mesh Mesh::cube() {
  Mesh m;
  // Each face: outward normal n and two in-plane axes u, v with u × v = n, so the
  // corners taken in the order below wind counter-clockwise seen from outside.
  struct Face {
    Vec3 n, u, v;
  };
  const Face faces[6] = {
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
  };
  for (const Face& f : faces) {
    int base = static_cast<int>(m.vertices.size());
    Vec3 c = f.n * 0.5f;
    m.vertices.push_back(c - f.u * 0.5f - f.v * 0.5f);
    m.vertices.push_back(c + f.u * 0.5f - f.v * 0.5f);
    m.vertices.push_back(c + f.u * 0.5f + f.v * 0.5f);
    m.vertices.push_back(c - f.u * 0.5f + f.v * 0.5f);
    for (int i : {0, 1, 2, 0, 2, 3}) m.triangles.push_back(base + i);
  }
  return m;
}

namespace {


// A point on the circle of radius r at height y, `k` steps of `segments` round the y axis.
Vec3 around(float r, float y, int k, int segments) {
  float a = 2 * kPi * static_cast<float>(k % segments) / static_cast<float>(segments);
  return {r * std::cos(a), y, r * std::sin(a)};
}

void triangle(Mesh& m, int a, int b, int c) {
  m.triangles.push_back(a);
  m.triangles.push_back(b);
  m.triangles.push_back(c);
}

}  // namespace

Mesh Mesh::sphere(int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  Mesh m;
  m.vertices.push_back({0, 0.5f, 0});
  for (int i = 1; i < rings; ++i) {
    float theta = kPi * static_cast<float>(i) / static_cast<float>(rings);
    for (int k = 0; k < segments; ++k) m.vertices.push_back(around(0.5f * std::sin(theta), 0.5f * std::cos(theta), k, segments));
  }
  m.vertices.push_back({0, -0.5f, 0});
  int bottom = static_cast<int>(m.vertices.size()) - 1;
  auto at = [segments](int ring, int k) { return 1 + (ring - 1) * segments + k % segments; };
  for (int k = 0; k < segments; ++k) {
    triangle(m, 0, at(1, k + 1), at(1, k));
    for (int i = 1; i + 1 < rings; ++i) {
      triangle(m, at(i, k), at(i, k + 1), at(i + 1, k + 1));
      triangle(m, at(i, k), at(i + 1, k + 1), at(i + 1, k));
    }
    triangle(m, bottom, at(rings - 1, k), at(rings - 1, k + 1));
  }
  return m;
}

Mesh Mesh::cylinder(int segments) {
  segments = std::max(segments, 3);
  Mesh m;
  // The side and each cap have vertices of their own, so each can carry its own colours.
  for (int k = 0; k < segments; ++k) {
    m.vertices.push_back(around(0.5f, 0.5f, k, segments));
    m.vertices.push_back(around(0.5f, -0.5f, k, segments));
  }
  for (int k = 0; k < segments; ++k) {
    int top = 2 * k, low = 2 * k + 1, nextTop = 2 * ((k + 1) % segments), nextLow = nextTop + 1;
    triangle(m, top, nextTop, nextLow);
    triangle(m, top, nextLow, low);
  }
  for (float y : {0.5f, -0.5f}) {
    int centre = static_cast<int>(m.vertices.size());
    m.vertices.push_back({0, y, 0});
    for (int k = 0; k < segments; ++k) m.vertices.push_back(around(0.5f, y, k, segments));
    for (int k = 0; k < segments; ++k) {
      int a = centre + 1 + k, b = centre + 1 + (k + 1) % segments;
      if (y > 0)
        triangle(m, centre, b, a);
      else
        triangle(m, centre, a, b);
    }
  }
  return m;
}

bool Mesh::builtin(const std::string& name, Mesh& out) {
  if (name == "cube") {
    out = cube();
  } else if (name == "sphere") {
    out = sphere();
  } else if (name == "cylinder") {
    out = cylinder();
  } else {
    return false;
  }
  return true;
}

}  // namespace engine
