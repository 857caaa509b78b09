#include "platform/render/ui_system.h"

#include <memory>

#include "platform/core/world.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_rect.h"

namespace engine {

namespace {

bool takesTaps(const GameObject& o) {
  for (auto& c : o.components()) {
    if (!c->enabled()) continue;
    if (dynamic_cast<Button*>(c.get()) || dynamic_cast<Slider*>(c.get())) return true;
    if (auto* img = dynamic_cast<UIImage*>(c.get()); img && img->raycastTarget) return true;
  }
  return false;
}

float sliderValueAt(const Slider& s, Vec2 p) {
  Rect r = s.getComponent<UIRect>()->screenRect();
  float t = r.w > 0 ? clamp01((p.x - r.x) / r.w) : 0;
  return s.minValue + (s.maxValue - s.minValue) * t;
}

}  // namespace

std::vector<GameObject*> UiSystem::uiObjects(const World& world) {
  std::vector<GameObject*> out;
  for (GameObject* o : world.allObjects())
    if (o->activeInHierarchy() && o->getComponent<UIRect>()) out.push_back(o);
  return out;
}

GameObject* UiSystem::hitTest(const World& world, Vec2 p) {
  auto objects = uiObjects(world);
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    GameObject* o = *it;
    auto* rect = o->getComponent<UIRect>();
    if (rect->enabled() && takesTaps(*o) && rect->screenRect().contains(p)) return o;
  }
  return nullptr;
}

void UiSystem::afterInput(World& world) {
  const InputState& in = world.input();
  Vec2 p = in.pointerPosition();
  // Two taps on consecutive frames: the first one's release ends its click before the
  // second press begins.
  bool releaseFirst = in.pointerUp() && in.releasedBeforePress();
  if (releaseFirst) release(world);
  if (in.pointerDown()) {
    pressed_ = {};
    dragging_ = {};
    if (GameObject* hit = hitTest(world, p)) {
      for (GameObject* o = hit; o; o = o->parent()) {
        auto* b = o->getComponent<Button>();
        auto* s = o->getComponent<Slider>();
        if (b && b->isActiveAndEnabled() && o->getComponent<UIRect>()) {
          if (b->interactable) {
            b->pressed_ = true;
            pressed_ = b;
          }
          break;
        }
        if (s && s->isActiveAndEnabled() && o->getComponent<UIRect>()) {
          if (s->interactable) {
            dragging_ = s;
            s->dragging_ = true;
            s->setValue(sliderValueAt(*s, p));
          }
          break;
        }
      }
    }
  } else if (in.pointerHeld()) {
    if (Slider* s = dragging_.get(); s && s->isActiveAndEnabled() && s->interactable)
      s->setValue(sliderValueAt(*s, p));
  }
  // A press and release in one frame (a scripted tap) is a whole click.
  if (in.pointerUp() && !releaseFirst) release(world);
}

void UiSystem::release(World& world) {
  Vec2 p = world.input().releasePosition();
  if (Slider* s = dragging_.get()) {
    s->dragging_ = false;
    if (s->isActiveAndEnabled() && s->interactable) s->setValue(sliderValueAt(*s, p));
  }
  dragging_ = {};
  Button* b = pressed_.get();
  pressed_ = {};
  if (!b) return;
  b->pressed_ = false;
  // Released over the same button: still showing, still interactable, and the topmost
  // tap target there is this button or something inside it.
  if (!b->isActiveAndEnabled() || !b->interactable) return;
  GameObject* hit = hitTest(world, p);
  if (hit && (hit == &b->gameObject() || hit->isDescendantOf(b->gameObject()))) b->click();
}

void UiSystem::beforeSceneUnload(World&) {
  if (Button* b = pressed_.get()) b->pressed_ = false;
  pressed_ = {};
  dragging_ = {};
}

void installUi(World& world) {
  if (!world.system<UiSystem>()) world.addSystem(std::make_unique<UiSystem>());
}

}  // namespace engine
