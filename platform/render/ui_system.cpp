/*
 * Turns a frame's pointer, wheel and key input into button presses, slider values and scrolling. A
 * finger going down is hit-tested once and recorded in presses_, scrolls_ or both; later events
 * find their control through the finger's number, not by testing again, until the release checks
 * what lies under it. Stale records are dropped before the events are handled, and keys come last,
 * so a control held by a finger is left to it. Handlers run in the middle of this and may change
 * the UI, which is why several lists are copied before they are walked.
 */
#include "platform/render/ui_system.h"

#include <cmath>
#include <memory>

#include "platform/core/world.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_rect.h"

namespace engine {

namespace {

// Only enabled components count, so switching off a button's component lets taps through to what
// lies behind, unless another component on the object still takes them.
bool takesTaps(const GameObject& o) {
  for (auto& c : o.components()) {
    if (!c->enabled()) continue;
    if (dynamic_cast<Button*>(c.get()) || dynamic_cast<Slider*>(c.get()) ||
        dynamic_cast<ScrollView*>(c.get()))
      return true;
    if (auto* img = dynamic_cast<UIImage*>(c.get()); img && img->raycastTarget) return true;
  }
  return false;
}

// The object must carry a UIRect. A pointer beyond either end gives that end's value, and a rect
// without width gives minValue. For a range of 0 to 10 on a rect at x 100, 200 wide, a pointer at
// x 150 gives 2.5.
float sliderValueAt(const Slider& s, Vec2 p) {
  Rect r = s.getComponent<UIRect>()->screenRect();
  float t = r.w > 0 ? clamp01((p.x - r.x) / r.w) : 0;
  return s.minValue + (s.maxValue - s.minValue) * t;
}

// The search starts at `o` itself and passes over inactive views, so an outer view can answer for
// a disabled inner one. Null gives null.
ScrollView* scrollViewHolding(GameObject* o) {
  for (; o; o = o->parent())
    if (auto* v = o->getComponent<ScrollView>(); v && v->isActiveAndEnabled()) return v;
  return nullptr;
}

// Only the root's flag decides; one set on a child has no effect here.
bool kept(const GameObject& o) {
  const GameObject* root = &o;
  while (root->parent()) root = root->parent();
  return root->keptAcrossLoads();
}

}  // namespace

std::vector<GameObject*> UiSystem::uiObjects(const World& world) {
  std::vector<GameObject*> out;
  for (GameObject* o : world.allObjects())
    if (o->activeInHierarchy() && o->getComponent<UIRect>()) out.push_back(o);
  return out;
}

namespace {

// Draw order is walked backwards, so the first match is the one seen on top. Objects that take no
// taps are passed over and do not block those beneath.
GameObject* topmostAt(const std::vector<GameObject*>& objects, Vec2 p) {
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    GameObject* o = *it;
    auto* rect = o->getComponent<UIRect>();
    if (!rect->enabled() || !takesTaps(*o) || !rect->screenRect().contains(p)) continue;
    if (auto area = clipAreaOf(*o); area && !area->contains(p)) continue;  // scrolled out of view
    return o;
  }
  return nullptr;
}

}  // namespace

GameObject* UiSystem::hitTest(const World& world, Vec2 p) { return topmostAt(uiObjects(world), p); }

const UiSystem::Shown& UiSystem::shown(const World& world) const {
  // The count is read before the walk and stored after it, so a change noted meanwhile makes the
  // next call build the list again.
  const std::uint64_t now = uiChanges();
  if (shownAt_ == now) return shown_;
  shown_.objects.clear();
  shown_.buttons.clear();
  shown_.sliders.clear();
  for (GameObject* o : world.allObjects()) {
    auto* rect = o->getComponent<UIRect>();
    if (!rect || !rect->isActiveAndEnabled()) continue;
    shown_.objects.push_back(o);
    if (auto* b = o->getComponent<Button>(); b && b->isActiveAndEnabled()) shown_.buttons.push_back(b);
    if (auto* s = o->getComponent<Slider>(); s && s->isActiveAndEnabled()) shown_.sliders.push_back(s);
  }
  shownAt_ = now;
  return shown_;
}

const std::vector<GameObject*>& UiSystem::shownUi(const World& world) const { return shown(world).objects; }

GameObject* UiSystem::topAt(const World& world, Vec2 p) const { return topmostAt(shownUi(world), p); }

void UiSystem::parentChanged(World&, GameObject& o) {
  // Moved elsewhere in the hierarchy, a UI object draws and takes taps in another order.
  if (o.getComponent<UIRect>()) noteUiChange();
}

bool UiSystem::dragged(const Slider* s) const {
  for (const Press& p : presses_)
    if (p.slider.get() == s) return true;
  return false;
}

void UiSystem::letGoOfStale() {
  // A button hidden or destroyed while held let go in its onDisable; one made not
  // interactable lets go here.
  std::erase_if(presses_, [](Press& p) {
    if (p.slider) return false;
    Button* b = p.button.get();
    // The button has already let go, or is held by someone else now; ending its press here would
    // break that other hold.
    if (!b || !b->pressed_ || b->finger_ != p.finger) return true;
    if (b->isActiveAndEnabled() && b->interactable) return false;
    b->endPress();
    return true;
  });
  std::erase_if(presses_, [](Press& p) { return !p.button && !p.slider; });
  std::erase_if(scrolls_, [](ScrollPress& s) {
    ScrollView* v = s.view.get();
    if (v && v->isActiveAndEnabled()) return false;
    if (v && s.dragging) v->endDrag();
    return true;
  });
}

void UiSystem::pressAt(World& world, int finger, Vec2 p) {
  GameObject* hit = hitTest(world, p);
  ScrollView* view = scrollViewHolding(hit);
  if (view) {
    bool taken = false;
    // One finger scrolls a view at a time. A second finger in it records no scroll but can still
    // press a control.
    for (const ScrollPress& s : scrolls_) taken = taken || s.view.get() == view;
    if (!taken) {
      // Read before stop() ends the glide. The scroll is recorded even when the press goes no
      // further, so the same finger can go on to drag the view.
      bool gliding = view->glideSpeed() != 0;
      view->stop();
      scrolls_.push_back({finger, view, p, p.y});
      if (gliding) return;  // the touch that stops a glide presses nothing
    }
  }
  // The nearest active button or slider ends the climb even when it is not interactable, so a tap
  // on a greyed-out control does not reach one around it. On an object with both, the button wins.
  for (GameObject* o = hit; o; o = o->parent()) {
    if (!o->getComponent<UIRect>()) continue;
    auto* b = o->getComponent<Button>();
    auto* s = o->getComponent<Slider>();
    if (b && b->isActiveAndEnabled()) {
      // One finger at a time holds a button; another finger on it does nothing.
      if (b->interactable && !b->pressed_) {
        presses_.push_back({finger, b, {}});
        // A button with onPress sounds here; the others wait for release(), where the click is
        // certain. Both places test onPress, so one tap sounds once.
        if (buttonSound_ && b->clickSound && b->onPress.bound()) buttonSound_(*b);
        b->beginPress(finger);
      }
      return;
    }
    if (s && s->isActiveAndEnabled()) {
      // A slider keeps its finger: dragging it does not scroll the view around it.
      std::erase_if(scrolls_, [&](const ScrollPress& sp) { return sp.finger == finger && !sp.dragging; });
      if (s->interactable && !dragged(s)) {
        presses_.push_back({finger, {}, s});
        s->dragging_ = true;
        s->setValue(sliderValueAt(*s, p));
      }
      return;
    }
  }
}

void UiSystem::moveTo(int finger, Vec2 p) {
  for (ScrollPress& s : scrolls_) {
    if (s.finger != finger) continue;
    ScrollView* v = s.view.get();
    if (!v) continue;
    // The distance is measured from where the finger went down, in any direction: with a threshold
    // of 10, a move of (6, 8) is exactly 10 and still a tap.
    if (!s.dragging && std::hypot(p.x - s.start.x, p.y - s.start.y) > v->dragThreshold) {
      s.dragging = true;
      v->beginDrag();
      // The press turned into a drag: what it pressed lets go without a click.
      std::erase_if(presses_, [&](Press& pr) {
        if (pr.finger != finger || !pr.button) return false;
        pr.button.get()->endPress();
        return true;
      });
    }
    if (s.dragging) {
      v->drag(p.y - s.lastY);
      s.frameDy += p.y - s.lastY;
    }
    // Kept up to date below the threshold as well, so a starting drag moves the view by the latest
    // step only and does not jump by the whole distance so far.
    s.lastY = p.y;
  }
}

void UiSystem::endScroll(int finger, float seconds) {
  std::erase_if(scrolls_, [&](ScrollPress& s) {
    if (s.finger != finger) return false;
    if (ScrollView* v = s.view.get(); v && s.dragging) {
      // The record is erased here, before afterInput reports speeds for the frame, so the movement
      // of the last frame has to be passed on now, ahead of endDrag().
      v->noteSpeed(s.frameDy, seconds);
      v->endDrag();
    }
    return true;
  });
}

void UiSystem::wheel(World& world, const InputEvent& e) {
  ScrollView* v = scrollViewHolding(hitTest(world, e.position));
  if (!v || v->dragging()) return;
  // A glide is stopped first so that it does not add to the wheel's step. With a wheelStep of 60,
  // one positive notch scrolls by -60.
  v->stop();
  v->scrollBy(-e.notches * v->wheelStep);
}

void UiSystem::release(World& world, int finger, Vec2 p) {
  // Taken out of presses_ before any handler runs, since a handler may change the UI and with it
  // that list.
  std::vector<Press> ending;
  std::erase_if(presses_, [&](Press& pr) {
    if (pr.finger != finger) return false;
    ending.push_back(pr);
    return true;
  });
  for (Press& pr : ending) {
    if (Slider* s = pr.slider.get()) {
      s->dragging_ = false;
      if (s->isActiveAndEnabled() && s->interactable) s->setValue(sliderValueAt(*s, p));
    }
    Button* b = pr.button.get();
    if (!b || !b->pressed_ || b->finger_ != finger) continue;
    b->endPress();
    // Released over the same button: still showing, still interactable, and the topmost
    // tap target there is this button or something inside it.
    if (!b->isActiveAndEnabled() || !b->interactable) continue;
    // Tested after endPress(), against the UI as it stands now, so a panel that has appeared over
    // the button since the press prevents the click.
    GameObject* hit = hitTest(world, p);
    if (!hit || (hit != &b->gameObject() && !hit->isDescendantOf(b->gameObject()))) continue;
    bool acts = b->onClick.bound() || !b->listeners_.empty();
    if (buttonSound_ && b->clickSound && acts && !b->onPress.bound()) buttonSound_(*b);
    b->click();
  }
}

namespace {

// The finger a key holds a control with: no screen's finger has it.
constexpr int kHeldByKey = -2;

// A tap at the middle of `o` would reach it (nothing over it, on screen).
bool inReach(const UiSystem& ui, const World& world, const GameObject& o) {
  auto* rect = o.getComponent<UIRect>();
  if (!rect || !o.activeInHierarchy()) return false;
  GameObject* hit = ui.topAt(world, rect->screenRect().center());
  return hit && (hit == &o || hit->isDescendantOf(o));
}

bool isArrow(const std::string& button) {
  return button == "Left" || button == "Right" || button == "Up" || button == "Down";
}

}  // namespace

void UiSystem::keysHold(World& world) {
  InputState& in = world.input();
  // With game time stopped nothing is in reach, so a button held by a key lets go below without a
  // click.
  const bool running = world.time().timeScale() > 0;
  // Copied: a click below may show or hide UI, which renews the list.
  const std::vector<Button*> buttons = shown(world).buttons;
  for (Button* b : buttons) {
    if (b->heldBy.empty()) continue;
    bool reach = running && b->isActiveAndEnabled() && b->interactable && inReach(*this, world, b->gameObject());
    // Announced whenever the control is in reach, whether or not the key is down.
    if (reach && isArrow(b->heldBy)) in.steerWithArrows();
    if (b->pressed_ && b->finger_ != kHeldByKey) continue;  // a finger has it
    bool wanted = reach && in.button(b->heldBy);
    if (wanted && !b->pressed_) {
      if (buttonSound_ && b->clickSound && b->onPress.bound()) buttonSound_(*b);
      b->beginPress(kHeldByKey);
    } else if (!wanted && b->pressed_) {
      b->endPress();
      // The key let go over the button, as a finger lifting on it: a click.
      bool acts = b->onClick.bound() || !b->listeners_.empty();
      if (!reach || !acts) continue;
      if (buttonSound_ && b->clickSound && !b->onPress.bound()) buttonSound_(*b);
      b->click();
    }
  }
  const float dt = world.time().deltaTime();
  // Fetched after the buttons have run, so UI changed by their clicks is already taken into
  // account.
  const std::vector<Slider*> sliders = shown(world).sliders;
  for (Slider* s : sliders) {
    if (s->arrowSpeed <= 0 || !running || !s->isActiveAndEnabled() || !s->interactable || dragged(s) ||
        !inReach(*this, world, s->gameObject()))
      continue;
    in.steerWithArrows();
    // Only the sign of the arrows counts. With arrowSpeed 2 and a frame of 0.02 seconds the value
    // moves by 0.04, and setValue() stops it at the ends.
    if (float way = heldArrows(in).x; way != 0) s->setValue(s->value() + (way > 0 ? 1 : -1) * s->arrowSpeed * dt);
  }
}

void UiSystem::afterInput(World& world) {
  letGoOfStale();
  const InputState& in = world.input();
  // Real time, so that scrolling speeds come out right while the game is paused or slowed.
  float dt = world.time().unscaledDeltaTime();
  for (const InputEvent& e : in.pointerEvents()) {
    if (e.kind == InputEvent::Kind::PointerDown) pressAt(world, e.pointer, e.position);
    if (e.kind == InputEvent::Kind::PointerMove) moveTo(e.pointer, e.position);
    if (e.kind == InputEvent::Kind::PointerUp) {
      release(world, e.pointer, e.position);
      endScroll(e.pointer, dt);
    }
  }
  for (ScrollPress& s : scrolls_) {
    // Reported every frame of a drag, so a finger that rests reports a speed of 0.
    if (ScrollView* v = s.view.get(); v && s.dragging) v->noteSpeed(s.frameDy, dt);
    s.frameDy = 0;
  }
  for (const InputEvent& e : in.wheelEvents()) wheel(world, e);
  // This is what makes a held slider follow its finger, as moveTo() handles only scrolling and
  // buttons. The copy is needed because setValue() runs handlers that may alter presses_.
  for (Press& pr : std::vector<Press>(presses_)) {
    Slider* s = pr.slider.get();
    const Finger* f = in.finger(pr.finger);
    if (s && f && f->held && s->isActiveAndEnabled() && s->interactable)
      s->setValue(sliderValueAt(*s, f->position));
  }
  keysHold(world);
}

void UiSystem::beforeSceneUnload(World&) {
  // The cached list holds plain pointers to objects of the scene about to go, so it must not be
  // used again.
  forgetShown();
  std::erase_if(scrolls_, [](ScrollPress& s) {
    ScrollView* v = s.view.get();
    return !v || !kept(v->gameObject());
  });
  // Controls of the scene being left go without a word; kept ones go on following.
  std::erase_if(presses_, [](Press& pr) {
    if (Button* b = pr.button.get()) {
      if (kept(b->gameObject())) return false;
      // Ended only if this finger still holds the button.
      if (b->finger_ == pr.finger) b->endPress(true);
    }
    if (Slider* s = pr.slider.get()) {
      if (kept(s->gameObject())) return false;
      s->dragging_ = false;
    }
    return true;
  });
}

void installUi(World& world) {
  if (!world.system<UiSystem>()) world.addSystem(std::make_unique<UiSystem>());
}

}  // namespace engine
