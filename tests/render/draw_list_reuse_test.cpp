// A draw list kept from frame to frame paints what a fresh one paints, whatever came and
// went since the last frame, and reuses its memory.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/render/draw_list.h"
#include "tests/render/render_fixture.h"

namespace engine::test {
namespace {

std::string picture(const DrawList& list) {
  std::ostringstream out;
  out << describe(Color32::fromColor(list.clearColor)) << "\n";
  for (const DrawCommand& c : list.commands) {
    out << (c.kind == DrawCommand::Kind::Text ? "text " + c.text.text : "triangles") << " " << c.texture.relative
        << (c.clip ? " clipped" : "") << ":";
    for (const DrawVertex& v : c.vertices) out << " " << v.position.x << "," << v.position.y << describe(v.color);
    out << "\n";
  }
  return out.str();
}

TEST(DrawListReuse, AKeptListPaintsWhatAFreshOnePaintsAndKeepsItsMemory) {
  World w;
  Camera* cam = addCamera2D(w);
  std::vector<SpriteRenderer*> sprites;
  for (int i = 0; i < 12; ++i)
    sprites.push_back(addSprite(w, "S" + std::to_string(i), i % 3 ? Shape::Rect : Shape::Circle,
                                {-3 + 0.5f * i, -5 + 0.8f * i}, {0.4f, 0.4f}, {0.1f * i, 0.5f, 1, 1}));
  // Each frame changes the picture another way: sprites hidden and shown, moved, the
  // background changed, a second sort order making a command of its own.
  auto change = [&](int frame) {
    for (int i = 0; i < 12; ++i) sprites[i]->gameObject().setActive((i + frame) % 4 != 0);
    sprites[frame % 12]->gameObject().setPosition({0.2f * frame, 0, 0});
    sprites[(frame + 5) % 12]->sortingOrder = frame % 2;
    cam->background = {0.1f * (frame % 5), 0.2f, 0.3f, 1};
  };
  DrawList kept;
  for (int frame = 0; frame < 20; ++frame) {
    change(frame);
    buildDrawList(w, kept);
    EXPECT_EQ(picture(kept), picture(buildDrawList(w))) << "frame " << frame;
  }

  // The same picture again: the same memory holds it.
  buildDrawList(w, kept);
  std::vector<const DrawVertex*> held;
  for (const DrawCommand& c : kept.commands) held.push_back(c.vertices.data());
  buildDrawList(w, kept);
  ASSERT_EQ(kept.commands.size(), held.size());
  for (std::size_t i = 0; i < held.size(); ++i) EXPECT_EQ(kept.commands[i].vertices.data(), held[i]) << i;
}

}  // namespace
}  // namespace engine::test
