#include "app/runtime/key_focus.h"

#include <cmath>
#include <limits>
#include <vector>

#include "app/runtime/key_cursor.h"
#include "app/runtime/modules.h"
#include "platform/core/camera.h"
#include "platform/render/scroll_view.h"
#include "platform/core/world.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_rect.h"
#include "platform/render/ui_system.h"

namespace engine {

namespace {

constexpr float kRingWidth = 6;
constexpr Color kRingColor{1, 0.82f, 0.25f, 1};

bool within(const GameObject* o, const GameObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

// The scroll view holding `o`, if the view itself is in front (no panel over it): its
// buttons can be scrolled to.
ScrollView* openViewOf(World& world, const GameObject& o) {
  for (GameObject* p = o.parent(); p; p = p->parent())
    if (auto* v = p->getComponent<ScrollView>(); v && v->isActiveAndEnabled())
      return within(UiSystem::hitTest(world, v->viewport().center()), p) ? v : nullptr;
  return nullptr;
}

// Buttons a tap at their middle would press now, or once scrolled into view.
std::vector<Button*> reachable(World& world) {
  std::vector<Button*> out;
  for (Button* b : world.findComponents<Button>()) {
    auto* rect = b->gameObject().getComponent<UIRect>();
    if (!b->interactable || !rect) continue;
    if (openViewOf(world, b->gameObject())) {
      out.push_back(b);
      continue;
    }
    Vec2 c = rect->screenRect().center();
    if (c.x < 0 || c.x > kScreenWidth || c.y < 0 || c.y > kScreenHeight) continue;
    for (GameObject* o = UiSystem::hitTest(world, c); o; o = o->parent())
      if (auto* hit = o->getComponent<Button>()) {
        if (hit == b) out.push_back(b);
        break;
      }
  }
  return out;
}

Vec2 centreOf(const Button& b) { return b.gameObject().getComponent<UIRect>()->screenRect().center(); }
Rect rectOf(const Button& b) { return b.gameObject().getComponent<UIRect>()->screenRect(); }

// The nearest button from `from` in direction `dir`: first those in line with it (their
// rects overlap across the move, as a column or a row of buttons does), then any.
Button* nearest(const std::vector<Button*>& buttons, const Button* from, Vec2 dir) {
  Vec2 a = centreOf(*from);
  Rect ra = rectOf(*from);
  Button* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Button* b : buttons) {
    if (b == from) continue;
    Vec2 d = centreOf(*b) - a;
    float along = d.x * dir.x + d.y * dir.y;
    if (along <= 1) continue;
    float across = std::fabs(d.x * dir.y - d.y * dir.x);
    Rect rb = rectOf(*b);
    bool inLine = dir.x != 0 ? rb.y < ra.y + ra.h && ra.y < rb.y + rb.h : rb.x < ra.x + ra.w && ra.x < rb.x + rb.w;
    float score = along + (inLine ? 0.25f : 2.0f) * across + (inLine ? 0 : 100000);
    if (score < bestScore) bestScore = score, best = b;
  }
  return best;
}

}  // namespace

void KeyFocus::afterSceneLoad(World& world) {
  focus_ = {};
  GameObject* ring = world.createObject(kRing);
  ring->addComponent<UIRect>()->stretch = true;  // its bars are placed in screen pixels
  for (const char* side : {"Top", "Bottom", "Left", "Right"}) {
    GameObject* bar = world.createObject(side, ring);
    bar->addComponent<UIRect>();
    auto* image = bar->addComponent<UIImage>();
    image->color = kRingColor;
    image->raycastTarget = false;
  }
  ring->setActive(false);
  ring_ = ObjectRef(ring);
}

void KeyFocus::afterInput(World& world) {
  InputState& in = world.input();
  // In play in a game with a cursor among its objects, the arrows are the cursor's; a
  // panel over the play gives them back (key_cursor.h).
  if (auto* cursor = world.system<KeyCursorInput>(); cursor && cursor->inPlay()) {
    focus_ = {};
    place(world);
    return;
  }
  // A finger on the screen ends keyboard use (Space's own finger is the keyboard's).
  for (const InputEvent& e : in.pointerEvents())
    if (e.kind == InputEvent::Kind::PointerDown && e.pointer != kKeyFinger) focus_ = {};
  struct Move {
    const char* button;
    Vec2 dir;
  };
  static constexpr Move kMoves[] = {{"Left", {-1, 0}}, {"Right", {1, 0}}, {"Up", {0, -1}}, {"Down", {0, 1}}};
  bool arrow = false, submit = in.buttonDown("Submit");
  Vec2 dir{};
  // While the game steers by the arrows they are its own; its panels stop the steering.
  for (const Move& m : kMoves)
    if (in.buttonDown(m.button) && !in.arrowsSteer()) arrow = true, dir = m.dir;
  if (arrow || submit) {
    std::vector<Button*> buttons = reachable(world);
    Button* now = focus_.get();
    bool stillThere = false;
    for (Button* b : buttons) stillThere = stillThere || b == now;
    if (!stillThere) now = nullptr;
    if (arrow) {
      if (!now) {
        // The first arrow shows the focus on the top left of what can be pressed.
        for (Button* b : buttons)
          if (!now || centreOf(*b).y + centreOf(*b).x * 0.5f < centreOf(*now).y + centreOf(*now).x * 0.5f) now = b;
      } else if (Button* next = nearest(buttons, now, dir)) {
        now = next;
      }
    }
    focus_ = ComponentRef<Button>(now);
    if (now && arrow && openViewOf(world, now->gameObject())) modules::bringIntoView(now->gameObject());
    if (submit && now && !arrow) now->click();
  }
  place(world);
}

void KeyFocus::place(World& world) {
  GameObject* ring = ring_.get();
  if (!ring) return;
  Button* b = focus_.get();
  bool shown = b && b->isActiveAndEnabled();
  if (ring->activeSelf() != shown) ring->setActive(shown);
  if (!shown) return;
  Rect r = b->gameObject().getComponent<UIRect>()->screenRect();
  const float k = kRingWidth;
  struct Side {
    const char* name;
    Vec2 at, size;
  };
  const Side sides[] = {{"Top", {r.x - k, r.y - k}, {r.w + 2 * k, k}},
                        {"Bottom", {r.x - k, r.y + r.h}, {r.w + 2 * k, k}},
                        {"Left", {r.x - k, r.y}, {k, r.h}},
                        {"Right", {r.x + r.w, r.y}, {k, r.h}}};
  for (const Side& s : sides)
    if (GameObject* bar = ring->find(s.name)) {
      auto* rect = bar->getComponent<UIRect>();
      rect->anchor = rect->pivot = {0, 0};
      rect->position = s.at;
      rect->size = s.size;
    }
  (void)world;
}

}  // namespace engine
