/*
 * Checks mesh data from a scene before it is drawn and logs what does not fit. onCreate takes the
 * pending lists in a fixed order, vertices first, because triangles and colours are both checked
 * against the vertices then in place.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/world.h"

namespace engine {

void MeshRenderer::setColors(std::vector<Color32> colors) {
  if (colors.size() != mesh_.vertices.size()) {
    world().log().error("mesh of \"" + gameObject().path() +
                        "\": " + std::to_string(colors.size()) + " colours for " +
                        std::to_string(mesh_.vertices.size()) + " vertices; colours kept");
    return;
  }
  mesh_.colors = std::move(colors);
}

void MeshRenderer::onCreate() {
  auto complain = [&](const std::string& what) {
    world().log().error("mesh of \"" + gameObject().path() + "\": " + what);
  };
  if (sceneVertices_) {
    mesh_.vertices = std::move(pendingVertices_);
    // The old colours were matched to the old vertices, so they go too.
    mesh_.colors.clear();
    if (!sceneTriangles_) {
      complain("vertices without triangles; nothing to draw");
      // Indices left from the earlier mesh could point past the new vertices.
      mesh_.triangles.clear();
    }
  }
  if (sceneTriangles_) {
    std::vector<int> kept;
    bool dropped = pendingTriangles_.size() % 3 != 0;
    int n = static_cast<int>(mesh_.vertices.size());
    // Seven indices give triangles at 0 and 3; the loop ends at 6, and the leftover index has
    // already set dropped.
    for (std::size_t i = 0; i + 2 < pendingTriangles_.size(); i += 3) {
      int a = pendingTriangles_[i], b = pendingTriangles_[i + 1], c = pendingTriangles_[i + 2];
      if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
        dropped = true;
        continue;
      }
      kept.insert(kept.end(), {a, b, c});
    }
    if (dropped) complain("triangles naming missing vertices (or not in threes) were dropped");
    mesh_.triangles = std::move(kept);
  }
  if (sceneColors_) {
    if (pendingColors_.size() == mesh_.vertices.size())
      mesh_.colors = std::move(pendingColors_);
    else
      complain(std::to_string(pendingColors_.size()) + " colours for " +
               std::to_string(mesh_.vertices.size()) + " vertices; colours ignored");
  }
  // The pending lists have been used up, so a further call changes nothing.
  sceneVertices_ = sceneTriangles_ = sceneColors_ = false;
}

GameObject* createCube(World& world, std::string name) {
  GameObject* o = world.createObject(std::move(name));
  o->addComponent<MeshRenderer>();
  return o;
}

}  // namespace engine
