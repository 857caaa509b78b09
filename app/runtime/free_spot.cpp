#include "app/runtime/free_spot.h"

#include <vector>

#include "platform/core/camera.h"
#include "platform/core/world.h"
#include "platform/render/button.h"
#include "platform/render/text_label.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_rect.h"
#include "platform/render/ui_system.h"

namespace engine {

namespace {

constexpr float kStep = 6;          // pixels a place slides at a time
constexpr float kGap = 6;           // kept between the box and what it avoids
constexpr float kRightClear = 150;  // the top right, where an interstitial's close control sits
constexpr float kLowestTop = 160;   // how far down the left edge a place may start

bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
bool contains(const Rect& outer, const Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

struct Obstacle {
  Rect rect;
  // An image or a button with no text: in the way only where the box would hide its
  // edge, not when it lies wholly on it (a header bar, a tap-anywhere area).
  bool backdrop;
};

void note(const GameObject& o, std::vector<Obstacle>& out) {
  auto* r = o.getComponent<UIRect>();
  bool text = o.getComponent<TextLabel>();
  if (r && (text || o.getComponent<Button>() || o.getComponent<UIImage>())) out.push_back({r->screenRect(), !text});
}

void collect(const GameObject& o, const GameObject* own, std::vector<Obstacle>& out) {
  if (!o.activeSelf() || &o == own) return;
  note(o, out);
  for (const GameObject* c : o.children()) collect(*c, own, out);
}

bool isFree(const Rect& box, const std::vector<Obstacle>& in) {
  Rect wide{box.x - kGap, box.y - kGap, box.w + 2 * kGap, box.h + 2 * kGap};
  for (const Obstacle& o : in)
    if (overlaps(wide, o.rect) && !(o.backdrop && contains(o.rect, wide))) return false;
  return true;
}

}  // namespace

Vec2 freeSpot(const World& world, Vec2 size, Vec2 margin, const GameObject* own) {
  std::vector<Obstacle> in;
  if (auto* ui = world.system<UiSystem>()) {
    // The UI system keeps the shown UI: no walk over the whole scene.
    for (const GameObject* o : ui->shownUi(world))
      if (!own || (o != own && !o->isDescendantOf(*own))) note(*o, in);
  } else {
    for (const GameObject* r : world.roots())
      if (r) collect(*r, own, in);
  }
  for (float x = margin.x; x + size.x <= kScreenWidth - kRightClear; x += kStep)
    if (isFree({x, margin.y, size.x, size.y}, in)) return {x, margin.y};
  for (float y = margin.y + kStep; y <= kLowestTop; y += kStep)
    if (isFree({margin.x, y, size.x, size.y}, in)) return {margin.x, y};
  return margin;
}

}  // namespace engine
