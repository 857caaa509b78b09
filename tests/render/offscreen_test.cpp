// Shapes wholly beside the screen are left out of the frame; any shape reaching into it,
// however far its centre lies outside, is drawn in full.
#include <gtest/gtest.h>

#include "platform/render/draw_list.h"
#include "platform/render/mesh_renderer.h"
#include "tests/render/render_fixture.h"

namespace engine::test {
namespace {

// Each case its own colour, to find its triangles in the frame.
Color caseColour(int i) { return {0.1f + 0.05f * i, 0.9f - 0.05f * i, 0.5f, 1}; }

bool drawn(const DrawList& list, Color colour) {
  Color32 want = Color32::fromColor(colour);
  for (const DrawCommand& c : list.commands)
    for (const DrawVertex& v : c.vertices)
      if (v.color == want) return true;
  return false;
}

TEST(OffScreen, OnlyShapesReachingIntoTheScreenAreDrawn) {
  // The camera shows world x in [-3.6, 3.6] and y in [-6.4, 6.4].
  struct Case {
    const char* what;
    Shape shape;
    Vec2 at, size;
    float turnDegrees;
    std::vector<Vec2> points;
    bool shown;
  };
  const Case cases[] = {
      {"a ball far right", Shape::Circle, {10, 0}, {1, 1}, 0, {}, false},
      {"a box far above", Shape::Rect, {0, 20}, {1, 1}, 0, {}, false},
      {"a box just past the left edge", Shape::Rect, {-4.2f, 0}, {1, 1}, 0, {}, false},
      {"a box overlapping the right edge", Shape::Rect, {4, 2}, {1, 1}, 0, {}, true},
      {"a long bar whose centre is off screen", Shape::Rect, {12, -2}, {20, 0.2f}, 0, {}, true},
      {"the same bar turned upright, beside the screen", Shape::Rect, {5, -2}, {20, 0.2f}, 90, {}, false},
      {"a bar turned upright that crosses the screen", Shape::Rect, {2, 30}, {60, 0.2f}, 90, {}, true},
      {"a polygon placed off screen whose points reach in", Shape::Polygon, {8, -4}, {1, 1}, 0,
       {{-6, -0.5f}, {0, -0.5f}, {0, 0.5f}, {-6, 0.5f}}, true},
      {"a polygon wholly off screen", Shape::Polygon, {8, -4}, {1, 1}, 0,
       {{-1, -0.5f}, {1, -0.5f}, {0, 0.5f}}, false},
  };
  World w;
  addCamera2D(w);
  int i = 0;
  for (const Case& c : cases) {
    SpriteRenderer* s = addSprite(w, c.what, c.shape, c.at, c.size, caseColour(i++));
    s->points = c.points;
    s->gameObject().setZRotation(c.turnDegrees);
  }
  DrawList list = buildDrawList(w);
  i = 0;
  for (const Case& c : cases) EXPECT_EQ(drawn(list, caseColour(i++)), c.shown) << c.what;
}

TEST(OffScreen, ShapesReachingInArePaintedWhereTheyShow) {
  World w;
  addCamera2D(w);
  const Color kBar{1, 0.5f, 0, 1};
  addSprite(w, "Bar", Shape::Rect, {12, -2}, {20, 0.2f}, kBar);  // from x = 2 to 22
  ScreenCapture shot;
  ASSERT_TRUE(shot.valid());
  shot.draw(w);
  EXPECT_PIXEL(shot, 715, 840, kBar);         // x = 3.55, at the screen's right edge
  EXPECT_PIXEL(shot, 540, 840, kBackground);  // x = 1.8, left of the bar's end
}

TEST(OffScreen, MeshTrianglesBesideTheScreenAreLeftOut) {
  World w;
  addCamera2D(w);
  GameObject* o = w.createObject("Strip");
  auto* m = o->addComponent<MeshRenderer>();
  // Two triangles facing the camera: one on screen, one far to the right.
  Mesh mesh;
  mesh.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {20, 0, 0}, {20, 1, 0}, {21, 0, 0}};
  mesh.triangles = {0, 1, 2, 3, 4, 5};
  m->setMesh(mesh);
  DrawList list = buildDrawList(w);
  std::size_t vertices = 0;
  for (const DrawCommand& c : list.commands) vertices += c.vertices.size();
  EXPECT_EQ(vertices, 3u);
}

}  // namespace
}  // namespace engine::test
