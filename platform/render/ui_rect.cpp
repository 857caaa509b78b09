/*
 * Places a UI object on screen by resolving its ancestors' rects on every call, with nothing
 * stored, and keeps the one counter through which lists of live UI objects find out that they are
 * stale.
 */
#include "platform/render/ui_rect.h"

#include "platform/core/camera.h"
#include "platform/core/game_object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> gUiChanges{0};
}  // namespace

std::uint64_t uiChanges() { return gUiChanges.load(std::memory_order_relaxed); }
void noteUiChange() { gUiChanges.fetch_add(1, std::memory_order_relaxed); }

Rect UIRect::parentRect() const {
  for (GameObject* p = gameObject().parent(); p; p = p->parent())
    if (auto* r = p->getComponent<UIRect>()) return r->screenRect();
  return {0, 0, static_cast<float>(kScreenWidth), static_cast<float>(kScreenHeight)};
}

Rect UIRect::screenRect() const {
  Rect parent = parentRect();
  if (stretch) return parent;
  // With anchor and pivot 0.5, position 0 and size 200 × 100 directly on the screen, ax is 360 and
  // the left edge 260.
  float ax = parent.x + anchor.x * parent.w + position.x;
  float ay = parent.y + anchor.y * parent.h + position.y;
  return {ax - pivot.x * size.x, ay - pivot.y * size.y, size.x, size.y};
}

}  // namespace engine
