// MeshRenderer: a 3D mesh drawn through the main camera with its per-vertex colours
// (or `color` where it has none) and simple face shading. Each renderer owns its mesh
// instance, so recolouring one object leaves every other object as it was.
//
// Scene fields: "mesh" (a built-in name, "cube") or "vertices" + "triangles";
// "colors" (one 32-bit colour per vertex), "color", "material".
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace engine {

class ComponentRegistry;
class GameObject;
class World;

class MeshRenderer : public Component {
 public:
  std::string material = "VertexColor";  // named material; drawn with vertex colours
  Color color{1, 1, 1, 1};               // where the mesh has no vertex colours
  bool visible = true;
  int sortingOrder = 0;

  MeshRenderer() : mesh_(Mesh::cube()) {}

  std::size_t vertexCount() const { return mesh_.vertices.size(); }
  const std::vector<Color32>& colors() const { return mesh_.colors; }
  // Replaces the vertex colours; an array whose length is not the vertex count is
  // refused with a log line (the mesh keeps its colours).
  void setColors(std::vector<Color32> colors);
  const Mesh& mesh() const { return mesh_; }
  // Replaces the mesh (its colours come with it).
  void setMesh(Mesh m) { mesh_ = std::move(m); }

  // Puts together the mesh the scene described and drops what does not fit it, with a
  // log line: triangles naming missing vertices, a colour array of the wrong length.
  void onCreate() override;

 private:
  friend void registerRenderComponents(ComponentRegistry&);
  Mesh mesh_;
  // Scene data, assembled in onCreate whatever order the fields were read in.
  bool sceneVertices_ = false, sceneTriangles_ = false, sceneColors_ = false;
  std::vector<Vec3> pendingVertices_;
  std::vector<int> pendingTriangles_;
  std::vector<Color32> pendingColors_;
};

// A unit-cube object at the scene root with a MeshRenderer (colliders come from physics).
GameObject* createCube(World& world, std::string name);

}  // namespace engine
