#include "platform/render/draw_list.h"

#include "platform/core/camera.h"
#include "platform/core/world.h"

namespace engine {

void DrawList::addTriangles(const DrawVertex* v, std::size_t count, const AssetPath& texture) {
  if (count == 0) return;
  if (commands.empty() || commands.back().kind != DrawCommand::Kind::Triangles ||
      commands.back().texture != texture || commands.back().clip != clip_) {
    DrawCommand c;
    c.texture = texture;
    c.clip = clip_;
    commands.push_back(std::move(c));
  }
  auto& verts = commands.back().vertices;
  verts.insert(verts.end(), v, v + count);
}

void DrawList::addText(TextDraw text) {
  if (text.text.empty() || text.pixelSize <= 0 || text.color.a <= 0) return;
  DrawCommand c;
  c.kind = DrawCommand::Kind::Text;
  c.text = std::move(text);
  c.clip = clip_;
  commands.push_back(std::move(c));
}

DrawList buildDrawList(World& world) {
  DrawList list;
  if (Camera* cam = world.mainCamera()) list.clearColor = cam->background;
  drawWorld(world, list);
  drawUi(world, list);
  AdOverlayState overlay = world.ads().overlay();
  if (overlay.shown) drawAdOverlay(overlay, list);
  return list;
}

}  // namespace engine
