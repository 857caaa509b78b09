// Shapes drawn in parts (a rounded rectangle's boxes and corner fans, a sprite's as much
// as a panel's) show no seam of what lies behind them, at the screen's own size and
// scaled or letterboxed into windows of other sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/sdl_screenshot.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_rect.h"
#include "tests/render/render_fixture.h"

namespace engine::test {
namespace {

const Color kTile{0.95f, 0.8f, 0.3f, 1};

struct Window {
  int width, height;
};

// Where a point of the 720 × 1280 screen lands in the window, and how large a screen
// pixel is there: the screen scaled to fit and centred.
struct Fit {
  float scale, x, y;
  explicit Fit(Window w) {
    scale = std::min(w.width / 720.0f, w.height / 1280.0f);
    x = (w.width - 720 * scale) * 0.5f;
    y = (w.height - 1280 * scale) * 0.5f;
  }
};

class Seams : public ::testing::TestWithParam<Window> {};

TEST_P(Seams, RowsAndColumnsAcrossRoundedShapesHoldOnlyTheShape) {
  World w;
  addCamera2D(w);
  // Letter tiles at fractional places and sizes, as a layout lays them out.
  struct Tile {
    float x, y, w, h, radius;
  };
  std::vector<Tile> tiles = {{40.3f, 300.7f, 101.4f, 99.6f, 18.2f},
                             {171.9f, 300.2f, 97.3f, 103.1f, 24.5f},
                             {301.5f, 700.45f, 420.0f / 3, 130.55f, 40},
                             {505.25f, 1003.6f, 180.7f, 60.3f, 30}};
  // A grid whose places and sizes step through a pixel's fractions.
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j)
      tiles.push_back({30 + i * 130 + j * 0.173f, 40 + j * 50 + i * 0.291f, 96 + i * 0.37f, 44 + j * 0.23f,
                       12 + i * 1.7f + j * 0.61f});
  for (const Tile& t : tiles) {
    GameObject* o = w.createObject("Tile");
    auto* r = o->addComponent<UIRect>();
    r->anchor = {0, 0};
    r->pivot = {0, 0};
    r->position = {t.x, t.y};
    r->size = {t.w, t.h};
    auto* image = o->addComponent<UIImage>();
    image->color = kTile;
    image->shape = Shape::RoundedRect;
    image->cornerRadius = t.radius;
  }
  // And a world sprite, whose parts are cut by the same geometry.
  auto* sprite = addSprite(w, "Card", Shape::RoundedRect, {0.137f, -1.071f}, {3.13f, 1.77f}, kTile);
  sprite->cornerRadius = 0.4f;

  const Window win = GetParam();
  ScreenCapture shot(win.width, win.height);
  ASSERT_TRUE(shot.valid());
  shot.draw(w);
  Fit fit(win);
  // Every window pixel whose centre lies two window pixels or more inside a shape is the
  // shape's colour, along rows and columns across it: through the corners' arcs (where
  // the corner fans meet the side bands and the middle box) as well as the straight middle.
  auto check = [&](float x0, float y0, float x1, float y1, float radius, const std::string& what) {
    // Signed distance from a screen point to the rounded rectangle's outline (negative inside).
    auto distance = [&](float px, float py) {
      float qx = std::fabs(px - (x0 + x1) / 2) - ((x1 - x0) / 2 - radius);
      float qy = std::fabs(py - (y0 + y1) / 2) - ((y1 - y0) / 2 - radius);
      float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
      return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
    const float inside = -2 / fit.scale;
    auto probe = [&](int x, int y) -> ::testing::AssertionResult {
      float sx = (x + 0.5f - fit.x) / fit.scale, sy = (y + 0.5f - fit.y) / fit.scale;
      if (distance(sx, sy) > inside || near(shot.pixel(x, y), kTile)) return ::testing::AssertionSuccess();
      return ::testing::AssertionFailure() << what << ": window pixel (" << x << ", " << y << ") is "
                                           << describe(shot.pixel(x, y));
    };
    int wx0 = static_cast<int>(fit.x + x0 * fit.scale), wx1 = static_cast<int>(fit.x + x1 * fit.scale) + 1;
    int wy0 = static_cast<int>(fit.y + y0 * fit.scale), wy1 = static_cast<int>(fit.y + y1 * fit.scale) + 1;
    for (float k = 0.02f; k < 1; k += 0.06f) {
      int y = static_cast<int>(fit.y + (y0 + k * (y1 - y0)) * fit.scale);
      for (int x = wx0; x <= wx1; ++x) ASSERT_TRUE(probe(x, y));
      int x = static_cast<int>(fit.x + (x0 + k * (x1 - x0)) * fit.scale);
      for (int y2 = wy0; y2 <= wy1; ++y2) ASSERT_TRUE(probe(x, y2));
    }
  };
  for (const Tile& t : tiles) check(t.x, t.y, t.x + t.w, t.y + t.h, t.radius, "tile at " + std::to_string(t.x));
  // The sprite, 100 screen pixels a unit about the screen's middle, y down on screen.
  float sx = 360 + 100 * (0.137f - 3.13f / 2), sy = 640 - 100 * (-1.071f + 1.77f / 2);
  check(sx, sy, sx + 313, sy + 177, 40, "sprite");
  // And the letterbox stays black, the screen's background inside it.
  if (fit.x >= 2) {
    EXPECT_TRUE(near(shot.pixel(0, win.height / 2), {0, 0, 0, 1}));
  }
  if (fit.y >= 2) {
    EXPECT_TRUE(near(shot.pixel(win.width / 2, 0), {0, 0, 0, 1}));
  }
  EXPECT_TRUE(near(shot.pixel(static_cast<int>(fit.x + 5 * fit.scale), static_cast<int>(fit.y + 5 * fit.scale)),
                   kBackground));
}

INSTANTIATE_TEST_SUITE_P(Windows, Seams,
                         ::testing::Values(Window{720, 1280}, Window{500, 900}, Window{1000, 1600},
                                           Window{411, 731}, Window{1366, 768}, Window{1080, 1920}),
                         [](const ::testing::TestParamInfo<Window>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace engine::test
