// The SDL side paints boxes through SDL's rectangle paths and the rest as triangles:
// what comes out must be what the triangles alone would paint, in painting order.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/draw_list.h"
#include "platform/render/sdl_screenshot.h"
#include "platform/render/sdl_text.h"
#include "platform/render/text_label.h"
#include "tests/render/render_fixture.h"

namespace engine::test {
namespace {

const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// Two triangles sharing the diagonal from (x0, y1) to (x1, y0), both wound the same way, with
// texture coordinates running from 0 to 1 across the box.
void box(DrawList& l, float x0, float y0, float x1, float y1, Color32 c) {
  DrawVertex v[6] = {{{x0, y1}, c, {0, 1}}, {{x1, y1}, c, {1, 1}}, {{x1, y0}, c, {1, 0}},
                     {{x0, y1}, c, {0, 1}}, {{x1, y0}, c, {1, 0}}, {{x0, y0}, c, {0, 0}}};
  l.addTriangles(v, 6);
}

void triangle(DrawList& l, Vec2 a, Vec2 b, Vec2 c, Color32 col) {
  DrawVertex v[3] = {{a, col, {}}, {b, col, {}}, {c, col, {}}};
  l.addTriangles(v, 3);
}

// Leaves alpha out of the comparison and allows a few steps per channel for rounding in blending.
bool near(Color32 a, Color32 b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

TEST(RendererPaths, BoxesAndTrianglesKeepTheirPaintingOrder) {
  ScreenCapture shot;
  ASSERT_TRUE(shot.valid());
  DrawList l;
  l.clearColor = {0, 0, 0, 1};
  triangle(l, {0, 0}, {400, 0}, {0, 400}, kRed);     // under everything
  box(l, 100, 100, 300, 300, kGreen);                // over the red
  triangle(l, {150, 150}, {250, 150}, {150, 250}, kBlue);  // over the green
  // A pixel counts as covered when its centre is. Column 10 has its centre at 10.5, past 10.4, so
  // it is in; column 30 has its centre right on the edge 30.5 and is out, so 29 is the last. Row
  // 500 (centre 500.5) misses 500.6, which leaves rows 501 to 519.
  box(l, 10.4f, 500.6f, 30.5f, 520.5f, kRed);        // fractional edges
  // Alpha 128 of 255 over black gives about 128 per channel. It lies outside the red triangle,
  // whose long edge is x + y = 400.
  box(l, 400, 400, 600, 600, {255, 255, 255, 128});  // half white over black
  box(l, 500, 500, 700, 700, kGreen);
  box(l, 550, 550, 650, 650, {0, 0, 255, 0});        // invisible
  shot.renderer().draw(l);
  // SDL may hold draw calls in a queue; this carries them out before pixels are read.
  SDL_RenderFlush(shot.renderer().target());
  struct Probe {
    const char* what;
    int x, y;
    Color32 colour;
  };
  const Probe probes[] = {
      {"red triangle alone", 50, 50, kRed},
      {"green box over it", 120, 120, kGreen},
      {"green box past the triangle", 290, 290, kGreen},
      {"blue triangle over the box", 160, 160, kBlue},
      {"box's first column and row", 10, 501, kRed},
      {"box's last column and row", 29, 519, kRed},
      {"left of the box", 9, 510, {0, 0, 0, 255}},
      {"right of the box", 30, 510, {0, 0, 0, 255}},
      {"above the box", 20, 500, {0, 0, 0, 255}},
      {"below the box", 20, 520, {0, 0, 0, 255}},
      {"half white over black", 450, 450, {128, 128, 128, 255}},
      {"green over the half white", 520, 520, kGreen},
      {"nothing drawn by a clear box", 600, 600, kGreen},
  };
  for (const Probe& p : probes)
    EXPECT_TRUE(near(shot.pixel(p.x, p.y), p.colour))
        << p.what << ": " << int(shot.pixel(p.x, p.y).r) << " " << int(shot.pixel(p.x, p.y).g) << " "
        << int(shot.pixel(p.x, p.y).b);
}

// A label drawn frame after frame is rasterised once; a new text once more.
TEST(RendererPaths, TextThatDidNotChangeIsNotRasterisedAgain) {
  World w;
  addCamera2D(w);
  GameObject* o = w.createObject("Score");
  auto* label = o->addComponent<TextLabel>();
  label->setText("12");
  label->fontSize = 1;
  ScreenCapture shot;
  ASSERT_TRUE(shot.valid());
  for (int i = 0; i < 5; ++i) shot.draw(w);
  // The count adds up over the renderer's life, so five unchanged frames must leave it at 1 and
  // the new text must bring it to 2, not 1 again.
  std::size_t once = shot.renderer().text().runsRasterised();
  // Without a font nothing can be rasterised, so a count of 0 says nothing about reuse.
  if (once == 0) GTEST_SKIP() << "no font on this machine";
  EXPECT_EQ(once, 1u);
  label->setText("13");
  for (int i = 0; i < 5; ++i) shot.draw(w);
  EXPECT_EQ(shot.renderer().text().runsRasterised(), 2u);
}

}  // namespace
}  // namespace engine::test
