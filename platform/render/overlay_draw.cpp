// The interstitial ad: a full-screen card with the advertised title, over everything,
// and its close control once the ad lets the player close it.
#include "platform/ads/ad_service.h"
#include "platform/core/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/shape_geometry.h"

namespace engine {

namespace {

void quad(DrawList& out, Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color) {
  Color32 col = Color32::fromColor(color);
  DrawVertex v[6] = {{a, col, {}}, {b, col, {}}, {c, col, {}},
                     {a, col, {}}, {c, col, {}}, {d, col, {}}};
  out.addTriangles(v, 6);
}

void disc(DrawList& out, Vec2 centre, float radius, Color color) {
  auto outline = shapeOutline(Shape::Circle, {radius * 2, radius * 2}, 0);
  Color32 col = Color32::fromColor(color);
  std::vector<DrawVertex> v;
  for (std::size_t i = 1; i + 1 < outline.size(); ++i)
    for (std::size_t k : {std::size_t{0}, i, i + 1})
      v.push_back({{centre.x + outline[k].x, centre.y - outline[k].y}, col, {}});
  out.addTriangles(v.data(), v.size());
}

// A bar of `width` pixels from a to b.
void bar(DrawList& out, Vec2 a, Vec2 b, float width, Color color) {
  Vec2 d = (b - a).normalized();
  Vec2 n{-d.y * width * 0.5f, d.x * width * 0.5f};
  quad(out, a + n, b + n, b - n, a - n, color);
}

}  // namespace

void drawAdOverlay(const AdOverlayState& ad, DrawList& out) {
  const float w = static_cast<float>(kScreenWidth), h = static_cast<float>(kScreenHeight);
  quad(out, {0, 0}, {w, 0}, {w, h}, {0, h}, {ad.background.r, ad.background.g, ad.background.b, 1});
  // A lighter card in the middle, so the ad reads as an ad and not as a blank screen.
  Color card{ad.background.r + 0.12f, ad.background.g + 0.12f, ad.background.b + 0.16f, 1};
  quad(out, {60, 420}, {w - 60, 420}, {w - 60, 860}, {60, 860}, card);

  TextDraw label;
  label.text = "Advertisement";
  label.box = {40, 150, w - 80, 60};
  label.pixelSize = 30;
  label.color = {0.8f, 0.8f, 0.85f, 1};
  out.addText(label);
  TextDraw title;
  title.text = ad.title.empty() ? "Ad" : ad.title;
  title.box = {80, 440, w - 160, 400};
  title.pixelSize = 64;
  title.color = {1, 1, 1, 1};
  title.wrap = true;
  out.addText(title);

  if (ad.closeVisible) {
    Vec2 c = ad.closeCenter;
    float r = ad.closeRadius;
    disc(out, c, r, {1, 1, 1, 1});
    float k = r * 0.45f;
    bar(out, {c.x - k, c.y - k}, {c.x + k, c.y + k}, r * 0.18f, {0.1f, 0.1f, 0.12f, 1});
    bar(out, {c.x - k, c.y + k}, {c.x + k, c.y - k}, r * 0.18f, {0.1f, 0.1f, 0.12f, 1});
  }
}

}  // namespace engine
