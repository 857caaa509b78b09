#include "platform/render/mesh.h"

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

bool Mesh::builtin(const std::string& name, Mesh& out) {
  if (name == "cube") {
    out = cube();
    return true;
  }
  return false;
}

}  // namespace engine
