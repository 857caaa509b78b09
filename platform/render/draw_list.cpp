/*
 * Gathers a frame's triangles and text into commands kept in painting order. Both adding methods
 * take blank commands from next(), which prefers those clear() emptied into spare_. A list rebuilt
 * each frame thus reuses its vertex buffers.
 */
#include "platform/render/draw_list.h"

#include "platform/core/camera.h"
#include "platform/core/world.h"

namespace engine {

void DrawList::addTriangles(const DrawVertex* v, std::size_t count, const AssetPath& texture) {
  if (count == 0) return;
  // Only the last command can be joined: adding to an earlier one would paint these triangles
  // beneath whatever came between.
  if (commands.empty() || commands.back().kind != DrawCommand::Kind::Triangles ||
      commands.back().texture != texture || commands.back().clip != clip_) {
    DrawCommand& c = next();
    c.texture = texture;
    c.clip = clip_;
  }
  auto& verts = commands.back().vertices;
  verts.insert(verts.end(), v, v + count);
}

void DrawList::addText(TextDraw text) {
  if (text.text.empty() || text.pixelSize <= 0 || text.color.a <= 0) return;
  DrawCommand& c = next();
  c.kind = DrawCommand::Kind::Text;
  c.text = std::move(text);
  c.clip = clip_;
}

DrawCommand& DrawList::next() {
  if (spare_.empty()) return commands.emplace_back();
  commands.push_back(std::move(spare_.back()));
  spare_.pop_back();
  return commands.back();
}

void DrawList::clear() {
  // The last command used first again: it is the likeliest to be as large.
  for (auto it = commands.rbegin(); it != commands.rend(); ++it) {
    it->kind = DrawCommand::Kind::Triangles;
    it->texture = {};
    it->vertices.clear();
    it->text = {};
    it->clip.reset();
    // Commands A, B go in as B, A; next() takes from the back, so A is reused first.
    spare_.push_back(std::move(*it));
  }
  commands.clear();
  clip_.reset();
  clearColor = {0, 0, 0, 1};
}

DrawList buildDrawList(World& world) {
  DrawList list;
  buildDrawList(world, list);
  return list;
}

void buildDrawList(World& world, DrawList& list) {
  // Must come before the background is set, as it resets clearColor to opaque black, which stays
  // without a main camera.
  list.clear();
  if (Camera* cam = world.mainCamera()) list.clearColor = cam->background;
  drawWorld(world, list);
  drawUi(world, list);
  AdOverlayState overlay = world.ads().overlay();
  if (overlay.shown) drawAdOverlay(overlay, list);
}

}  // namespace engine
