// The UI pass: every active object with a UIRect, in hierarchy order (later on top):
// its image, its slider, then its text; inside a scroll view, clipped to the view.
#include <algorithm>

#include "platform/core/world.h"
#include "platform/render/button.h"
#include "platform/render/draw_list.h"
#include "platform/render/scroll_view.h"
#include "platform/render/shape_geometry.h"
#include "platform/render/slider.h"
#include "platform/render/text_label.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_rect.h"
#include "platform/render/ui_system.h"

namespace engine {

namespace {

// Alpha is multiplied too, so a half-transparent tint on a half-transparent colour leaves a
// quarter of the opacity.
Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A shape filling `r` on screen.
void fillShape(DrawList& out, Shape shape, Rect r, Color color, float cornerRadius = 0,
               const AssetPath& texture = {}) {
  // An empty box is dropped before the texture coordinates below divide by its width and height; a
  // slider at its minimum gets here with a fill of width 0.
  if (r.w <= 0 || r.h <= 0 || color.a <= 0) return;
  ShapeMesh mesh = shapeMesh(shape, {r.w, r.h}, cornerRadius, {}, 1);  // units are pixels
  Vec2 c = r.center();
  Color32 col = Color32::fromColor(color);
  std::vector<DrawVertex> v;
  // Shape points have y up from the centre while the screen has y down, so y is subtracted. In a
  // 100 × 40 box the local point (-50, 20) lands on the top left corner with texture coordinate
  // (0, 0).
  auto vertex = [&](Vec2 local) {
    return DrawVertex{
        {c.x + local.x, c.y - local.y}, col, {local.x / r.w + 0.5f, 0.5f - local.y / r.h}};
  };
  for (int i : mesh.triangles) v.push_back(vertex(mesh.points[i]));
  out.addTriangles(v.data(), v.size(), texture);
}

void drawSlider(DrawList& out, const Slider& s, Rect r) {
  float t = s.normalizedValue();
  // The bar takes 35% of the rect's height but at least 4 pixels, centred: a rect 40 high gives a
  // bar of 14 starting 13 below its top.
  float barH = std::max(4.0f, r.h * 0.35f);
  Rect bar{r.x, r.y + (r.h - barH) * 0.5f, r.w, barH};
  Color dim{1, 1, 1, s.interactable ? 1.0f : 0.5f};
  fillShape(out, Shape::RoundedRect, bar, multiply(s.backgroundColor, dim), barH * 0.5f);
  fillShape(out, Shape::RoundedRect, {bar.x, bar.y, bar.w * t, bar.h}, multiply(s.fillColor, dim),
            barH * 0.5f);
  float d = r.h;
  // The handle is centred on the value, so at either end half of it reaches outside the rect, by
  // r.h / 2.
  fillShape(out, Shape::Circle, {r.x + r.w * t - d * 0.5f, r.y, d, d},
            multiply(s.handleColor, dim));
}

}  // namespace

void drawUi(World& world, DrawList& out) {
  for (GameObject* o : UiSystem::uiObjects(world)) {
    auto* rect = o->getComponent<UIRect>();
    if (!rect->enabled()) continue;
    Rect r = rect->screenRect();
    std::optional<Rect> clip = clipAreaOf(*o);
    // Scrolled out of sight: nothing of it is drawn.
    if (clip && !(r.x < clip->x + clip->w && clip->x < r.x + r.w && r.y < clip->y + clip->h &&
                  clip->y < r.y + r.h))
      continue;
    // Set for every object, clipped or not, so that one inside a scroll view does not leave its
    // clip to the next; the reset after the loop does the same for later drawing.
    out.clipTo(clip);
    auto* button = o->getComponent<Button>();
    Color buttonTint = button && button->enabled() ? button->currentColor() : Color{1, 1, 1, 1};
    if (auto* img = o->getComponent<UIImage>(); img && img->enabled()) {
      Color c = multiply(img->color, buttonTint);
      if (!img->image.empty())
        fillShape(out, Shape::Rect, r, c, 0, img->image);
      else
        fillShape(out, img->shape, r, c, img->cornerRadius);
    }
    if (auto* s = o->getComponent<Slider>(); s && s->enabled()) drawSlider(out, *s, r);
    if (auto* label = o->getComponent<TextLabel>(); label && label->enabled()) {
      TextDraw d;
      d.text = label->text();
      d.box = r;
      d.pixelSize = label->fontSize;
      d.color = label->color;
      // Text on a disabled button fades with it.
      if (button && button->enabled() && !button->interactable) d.color.a *= 0.6f;
      d.alignment = label->alignment;
      d.wrap = true;
      out.addText(std::move(d));
    }
  }
  out.clipTo(std::nullopt);
}

}  // namespace engine
