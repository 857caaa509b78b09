#include "app/runtime/key_cursor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/data/registry.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_rect.h"
#include "platform/render/ui_system.h"

namespace engine {

namespace {

constexpr Color kMarkColor{1, 0.82f, 0.25f, 1};  // the button focus's yellow: the keys' colour
constexpr Color kEdgeColor{0.05f, 0.05f, 0.08f, 0.85f};  // a dark edge, for light objects
constexpr float kBar = 8;                                // pixels, a corner's thickness
constexpr float kEdge = 3;                               // pixels of dark edge around it
constexpr float kPad = 10;       // pixels between the collider and the corners
constexpr float kSmallest = 64;  // pixels: a small object still gets a mark that shows

// The collider's outline in its object's local units.
std::vector<Vec2> outline(const Collider2D& c) {
  Vec2 o = c.offset();
  if (auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
    Vec2 h{box->size().x / 2, box->size().y / 2};
    return {{o.x - h.x, o.y - h.y},
            {o.x + h.x, o.y - h.y},
            {o.x + h.x, o.y + h.y},
            {o.x - h.x, o.y + h.y}};
  }
  if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
    float r = circle->radius();
    return {{o.x - r, o.y - r}, {o.x + r, o.y - r}, {o.x + r, o.y + r}, {o.x - r, o.y + r}};
  }
  if (auto* poly = dynamic_cast<const PolygonCollider2D*>(&c)) {
    std::vector<Vec2> out;
    for (Vec2 p : poly->points()) out.push_back({p.x + o.x, p.y + o.y});
    return out;
  }
  return {{o.x - 0.5f, o.y - 0.5f}, {o.x + 0.5f, o.y + 0.5f}};
}

const Collider2D* colliderOf(const GameObject& o) {
  auto* c = o.getComponent<Collider2D>();
  return c && c->enabled() ? c : nullptr;
}

bool onScreen(Vec2 p) {
  return p.x >= 0 && p.x <= kScreenWidth && p.y >= 0 && p.y <= kScreenHeight;
}

}  // namespace

void KeyCursor::onEnable() {
  if (auto* input = world().system<KeyCursorInput>()) input->attach(this);
}

void KeyCursor::onDisable() {
  if (auto* input = world().system<KeyCursorInput>()) input->detach(this);
  // Disabled alone, on an object still shown: its mark must go with it.
  if (!gameObject().destroyed() && gameObject().activeInHierarchy()) showMark(false);
}

bool KeyCursor::isTarget(const GameObject& o) const {
  return std::find(targets.begin(), targets.end(), o.name()) != targets.end();
}

bool KeyCursor::present(const GameObject* o) const {
  return o && !o->destroyed() && o->activeInHierarchy() && colliderOf(*o) && onScreen(tapPoint(*o));
}

Vec2 KeyCursor::tapPoint(const GameObject& o) {
  Camera* cam = o.world().mainCamera();
  const Collider2D* c = colliderOf(o);
  if (!cam) return {-1, -1};
  Vec2 off = c ? c->offset() : Vec2{};
  return cam->worldToScreen(o.transformPoint({off.x, off.y, 0})).xy();
}

Rect KeyCursor::screenBox(const GameObject& o) {
  Camera* cam = o.world().mainCamera();
  const Collider2D* c = colliderOf(o);
  if (!cam || !c) return {};
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (Vec2 p : outline(*c)) {
    Vec2 s = cam->worldToScreen(o.transformPoint({p.x, p.y, 0})).xy();
    x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

// The topmost UI a tap at `p` would meet, from the UI system's kept list where there is one.
GameObject* uiAt(const World& w, Vec2 p) {
  auto* ui = w.system<UiSystem>();
  return ui ? ui->topAt(w, p) : UiSystem::hitTest(w, p);
}

}  // namespace

std::vector<KeyCursor::Candidate> KeyCursor::candidates() const {
  std::vector<Candidate> out;
  World& w = world();
  for (GameObject* o : w.allObjects()) {
    if (!isTarget(*o) || !present(o)) continue;
    Vec2 at = tapPoint(*o);
    // Behind a panel or a control a tap would not reach it.
    if (uiAt(w, at)) continue;
    out.push_back({o, at});
  }
  return out;
}

void KeyCursor::choose(Vec2 near) {
  GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const Candidate& c : candidates()) {
    float d = (c.at - near).length();
    if (d < bestDistance) bestDistance = d, best = c.object;
  }
  target_ = ObjectRef(best);
}

// To the nearest target that way: first those within 45 degrees of the arrow, the
// straighter the better, then any ahead of it; none ahead keeps the cursor where it is.
void KeyCursor::move(Vec2 dir) {
  GameObject* from = target_.get();
  if (!from) return;
  Vec2 a = tapPoint(*from);
  GameObject* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const Candidate& c : candidates()) {
    if (c.object == from) continue;
    Vec2 d = c.at - a;
    float along = d.x * dir.x + d.y * dir.y;
    if (along <= 1) continue;
    float across = std::fabs(d.x * dir.y - d.y * dir.x);
    float score = along + 2 * across + (across > along ? 100000 : 0);
    if (score < bestScore) bestScore = score, best = c.object;
  }
  if (best) target_ = ObjectRef(best);
}

void KeyCursor::sendTap() {
  InputState& in = world().input();
  if (GameObject* t = target_.get()) {
    Vec2 at = tapPoint(*t);
    in.moveFinger(kKeyFinger, at);
    const Finger* f = in.finger(kKeyFinger);
    if (f && f->held) fingerAt_ = at;
  } else {
    in.forgetFinger(kKeyFinger);
  }
}

bool KeyCursor::takeKeys() {
  World& w = world();
  InputState& in = w.input();
  bool spaceDown = false;
  for (const InputEvent& e : in.pointerEvents()) {
    if (e.kind != InputEvent::Kind::PointerDown) continue;
    if (e.pointer == kKeyFinger)
      spaceDown = true;
    else
      keyed_ = false;  // a finger on the screen: the player plays by touch
  }
  // A held key's finger stays where it was sent, its release included.
  if (fingerAt_ && !spaceDown) {
    in.moveFinger(kKeyFinger, *fingerAt_);
    const Finger* f = in.finger(kKeyFinger);
    if (!f || !f->held) fingerAt_.reset();
  }
  if (spaceDown) fingerAt_.reset();

  inPlay_ = !w.paused() && !w.ads().overlay().shown && !uiAt(w, kKeyTapPoint);
  if (!inPlay_) {
    showMark(false);
    return false;
  }
  struct Arrow {
    const char* button;
    Vec2 dir;
  };
  static constexpr Arrow kArrows[] = {
      {"Left", {-1, 0}}, {"Right", {1, 0}}, {"Up", {0, -1}}, {"Down", {0, 1}}};
  std::optional<Vec2> dir;
  for (const Arrow& a : kArrows)
    if (in.buttonDown(a.button)) dir = a.dir;
  if (dir || spaceDown) {
    bool wasKeyed = keyed_;
    keyed_ = true;
    // The first key shows the cursor where it stands; later arrows move it.
    if (!present(target_.get()))
      choose(lastAt_);
    else if (dir && wasKeyed)
      move(*dir);
  }
  if (keyed_ && !present(target_.get())) choose(lastAt_);
  if (spaceDown) sendTap();
  if (GameObject* t = target_.get(); t && present(t)) lastAt_ = tapPoint(*t);
  showMark(keyed_ && present(target_.get()));
  return true;
}

bool KeyCursor::markShown() const {
  GameObject* m = mark_.get();
  return m && m->activeInHierarchy();
}

void KeyCursor::buildMark() {
  World& w = world();
  GameObject* mark = w.createObject(kMark, &gameObject());
  mark->addComponent<UIRect>()->stretch = true;  // its corners are placed in screen pixels
  // Dark edges first, so the yellow lies on them.
  for (const char* layer : {"Edge", "Corner"})
    for (int i = 0; i < 8; ++i) {
      GameObject* bar = w.createObject(std::string(layer) + std::to_string(i), mark);
      auto* rect = bar->addComponent<UIRect>();
      rect->anchor = rect->pivot = {0, 0};
      auto* image = bar->addComponent<UIImage>();
      image->color = layer[0] == 'E' ? kEdgeColor : kMarkColor;
      image->raycastTarget = false;
    }
  mark->setActive(false);
  mark_ = ObjectRef(mark);
}

void KeyCursor::showMark(bool shown) {
  GameObject* m = mark_.get();
  if (!m && !shown) return;
  if (!m) {
    buildMark();
    m = mark_.get();
  }
  if (m->activeSelf() != shown) m->setActive(shown);
  if (shown) onLateUpdate();
}

void KeyCursor::onLateUpdate() {
  GameObject* m = mark_.get();
  GameObject* t = target_.get();
  if (!m || !m->activeSelf() || !present(t)) return;
  Rect r = screenBox(*t);
  Vec2 c = r.center();
  float w = std::max(r.w + 2 * kPad, kSmallest), h = std::max(r.h + 2 * kPad, kSmallest);
  float x0 = c.x - w / 2, y0 = c.y - h / 2, x1 = c.x + w / 2, y1 = c.y + h / 2;
  float len = std::clamp(std::min(w, h) * 0.32f, 18.0f, 44.0f);
  // Each corner: a bar along the top or bottom edge and one down or up the side.
  const Rect bars[8] = {
      {x0, y0, len, kBar},
      {x0, y0, kBar, len},  // top left
      {x1 - len, y0, len, kBar},
      {x1 - kBar, y0, kBar, len},  // top right
      {x0, y1 - kBar, len, kBar},
      {x0, y1 - len, kBar, len},  // bottom left
      {x1 - len, y1 - kBar, len, kBar},
      {x1 - kBar, y1 - len, kBar, len},  // bottom right
  };
  for (int i = 0; i < 8; ++i)
    for (const char* layer : {"Edge", "Corner"})
      if (GameObject* bar = m->find(std::string(layer) + std::to_string(i))) {
        float grow = layer[0] == 'E' ? kEdge : 0;
        auto* rect = bar->getComponent<UIRect>();
        rect->position = {bars[i].x - grow, bars[i].y - grow};
        rect->size = {bars[i].w + 2 * grow, bars[i].h + 2 * grow};
      }
}

void KeyCursorInput::afterInput(World&) {
  KeyCursor* c = cursor_.get();
  inPlay_ = c && c->isActiveAndEnabled() && c->takeKeys();
}

void registerKeyCursor(ComponentRegistry& registry) {
  registry.add<KeyCursor>("KeyCursor").field("targets", &KeyCursor::targets, mustNotBeEmpty);
}

}  // namespace engine
