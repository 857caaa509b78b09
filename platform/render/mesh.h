// A triangle mesh in local units with optional per-vertex 32-bit colours.
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {

struct Mesh {
  std::vector<Vec3> vertices;
  std::vector<int> triangles;   // three vertex indices per triangle, counter-clockwise outside
  std::vector<Color32> colors;  // empty, or one per vertex

  // The unit cube centred at the origin: 24 vertices (4 per face, so each face can carry
  // its own colours), 12 triangles.
  static Mesh cube();
  // The sphere of diameter 1 centred at the origin: `rings` bands from pole to pole (+y
  // on top), each of `segments` facets round the y axis.
  static Mesh sphere(int segments = 24, int rings = 12);
  // The cylinder of diameter 1 and height 1 centred at the origin, its axis along y:
  // `segments` facets round it and two caps, each part with vertices of its own.
  static Mesh cylinder(int segments = 24);
  // A built-in mesh by name ("cube", "sphere", "cylinder"); false if there is none.
  static bool builtin(const std::string& name, Mesh& out);
};

}  // namespace engine
