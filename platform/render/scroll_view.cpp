#include "platform/render/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/render/ui_rect.h"
#include "platform/render/ui_system.h"

namespace engine {

namespace {
constexpr float kMaxGlide = 8000;  // pixels a second: a wild flick still stays readable
constexpr float kMinGlide = 30;    // slower than this a glide stops
constexpr float kStillBeforeLift = 0.05f;  // seconds held still that make a lift no flick

UIRect* rectOf(const ObjectRef& ref) {
  GameObject* o = ref.get();
  return o ? o->getComponent<UIRect>() : nullptr;
}
}  // namespace

Rect ScrollView::viewport() const {
  auto* r = getComponent<UIRect>();
  return r ? r->screenRect() : Rect{};
}

float ScrollView::maxOffset() const {
  UIRect* r = rectOf(content);
  if (!r) return 0;
  return std::max(0.0f, r->size.y - viewport().h);
}

void ScrollView::scrollTo(float offset) {
  if (!std::isfinite(offset)) return;
  offset_ = std::clamp(offset, 0.0f, maxOffset());
  place();
  if (!rememberAs.empty())
    if (auto* ui = world().system<UiSystem>()) ui->remember(rememberAs, offset_);
}

void ScrollView::onStart() {
  // After every onCreate, so content laid out by code has its height.
  if (rememberAs.empty()) return;
  if (auto* ui = world().system<UiSystem>())
    if (auto offset = ui->remembered(rememberAs)) scrollTo(*offset);
}

void ScrollView::place() {
  UIRect* r = rectOf(content);
  if (!r) return;
  if (!placed_) base_ = r->position.y;  // where the scene (or code) laid it out
  placed_ = true;
  r->position.y = base_ - offset_;
}

void ScrollView::reveal(const GameObject& descendant) {
  GameObject* c = content.get();
  auto* r = descendant.getComponent<UIRect>();
  if (!c || !r || !(&descendant == c || descendant.isDescendantOf(*c))) return;
  Rect v = viewport(), target = r->screenRect();
  if (target.y < v.y)
    scrollBy(target.y - v.y);
  else if (target.y + target.h > v.y + v.h)
    scrollBy(std::min(target.y + target.h - (v.y + v.h), target.y - v.y));
}

void ScrollView::noteSpeed(float dy, float seconds) {
  if (seconds <= 0) return;
  // Frames without motion come between a fast device's events; only a longer pause counts.
  if (dy == 0) {
    still_ += seconds;
    return;
  }
  still_ = 0;
  velocity_ = 0.5f * velocity_ + 0.5f * std::clamp(-dy / seconds, -kMaxGlide, kMaxGlide);
}

void ScrollView::endDrag() {
  dragging_ = false;
  // A finger that stopped before it lifted does not flick.
  if (still_ >= kStillBeforeLift || std::fabs(velocity_) < kMinGlide) velocity_ = 0;
  still_ = 0;
}

void ScrollView::onUpdate() {
  if (dragging_ || velocity_ == 0) return;
  float dt = world().time().unscaledDeltaTime();
  float before = offset_;
  scrollBy(velocity_ * dt);
  velocity_ *= std::exp(-deceleration * dt);
  // Stopped by an end, or slow enough to stop.
  if (offset_ == before || std::fabs(velocity_) < kMinGlide) velocity_ = 0;
}

std::optional<Rect> clipAreaOf(const GameObject& object) {
  std::optional<Rect> area;
  for (const GameObject* o = &object; o; o = o->parent()) {
    auto* view = o->getComponent<ScrollView>();
    if (!view || !view->enabled()) continue;
    Rect v = view->viewport();
    if (!area) {
      area = v;
      continue;
    }
    float x0 = std::max(area->x, v.x), y0 = std::max(area->y, v.y);
    float x1 = std::min(area->x + area->w, v.x + v.w), y1 = std::min(area->y + area->h, v.y + v.h);
    area = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  return area;
}

}  // namespace engine
