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
  // A built-in mesh by name ("cube"); false if there is none of that name.
  static bool builtin(const std::string& name, Mesh& out);
};

}  // namespace engine
