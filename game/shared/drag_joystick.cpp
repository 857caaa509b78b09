/*
 * Turns a finger's drag or the held arrow keys into one steering vector, then moves an object by
 * it and draws the control. read() samples the input into the joystick's fields, deflection()
 * derives the vector from them, and move() and show() work from that result. So read() has to run
 * first in a frame, or the others act on the previous sample.
 */
#include "game/shared/drag_joystick.h"

#include <algorithm>
#include <cmath>

#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

engine::Vec2 pointerInWorld(const engine::World& world) {
  const engine::Camera* cam = world.mainCamera();
  if (!cam) return {0, 0};
  // At the camera's own depth; for the orthographic cameras of these games x and y do not
  // depend on it.
  engine::Vec3 p = cam->screenToWorld(world.input().pointerPosition(), cam->gameObject().position().z);
  return {p.x, p.y};
}

engine::Vec2 clampedDrag(engine::Vec2 from, engine::Vec2 to) {
  engine::Vec2 d{to.x - from.x, to.y - from.y};
  float length = std::sqrt(d.x * d.x + d.y * d.y);
  // Dividing only beyond length 1 also keeps a zero drag clear of a division by zero: (3, 4)
  // becomes (0.6, 0.8), while (0.3, 0.4) stays.
  if (length > 1) d = {d.x / length, d.y / length};
  return d;
}

void DragJoystick::read(const engine::Component& by) {
  engine::World& world = by.world();
  engine::InputState& in = world.input();
  // Space's finger is a tap, never a drag: it would only hold the player still.
  const bool finger = in.pointerFinger() != engine::kKeyFinger;
  if (in.pointerDown() && finger) pointA = pointerInWorld(world);
  touchStart = in.pointerHeld() && finger;
  if (touchStart) pointB = pointerInWorld(world);
  keys = touchStart ? engine::Vec2{} : engine::heldArrows(in);
  // Keeps the sign alone, so a diagonal's shortened x still steers at full strength.
  if (sidewaysOnly) keys = {keys.x > 0 ? 1.0f : keys.x < 0 ? -1.0f : 0.0f, 0};
  if (world.time().timeScale() > 0) in.steerWithArrows();
}

engine::Vec2 DragJoystick::deflection() const { return touchStart ? clampedDrag(pointA, pointB) : keys; }

namespace {
// `v` inside [low + margin, high - margin], or the middle when the range is too narrow.
float within(float v, float low, float high, float margin) {
  float mid = 0.5f * (low + high);
  // Neither bound crosses the middle, so the lower never exceeds the upper, as std::clamp
  // requires: 0 to 10 gives 2 to 8 for margin 2, and 5 to 5 for margin 6.
  return std::clamp(v, std::min(low + margin, mid), std::max(high - margin, mid));
}
}  // namespace

void DragJoystick::move(engine::GameObject& mover, float speed, float dt, float margin) const {
  // Leaves before the clamp, so an idle mover outside the view is not pulled back in.
  if (!steering()) return;
  engine::Vec2 d = deflection();
  engine::Vec3 p = mover.position() + mover.right() * (d.x * speed * dt) + mover.up() * (d.y * speed * dt);
  const engine::Camera* camera = mover.world().mainCamera();
  if (camera && margin >= 0) {
    // Screen y grows downwards, so the bottom left corner gives the low bounds.
    engine::Vec3 low = camera->screenToWorld({0, static_cast<float>(engine::kScreenHeight)});
    engine::Vec3 high = camera->screenToWorld({static_cast<float>(engine::kScreenWidth), 0});
    p.x = within(p.x, low.x, high.x, margin);
    p.y = within(p.y, low.y, high.y, margin);
  }
  mover.setPosition(p);
}

void DragJoystick::show(const engine::Component& by, const engine::ObjectRef& ring,
                        const engine::ObjectRef& knob) const {
  bool shown = touchStart && by.world().time().timeScale() > 0;
  engine::Vec2 d = deflection();
  if (engine::GameObject* r = ring.get()) {
    if (shown) r->setPosition({pointA.x, pointA.y, r->position().z});
    r->setActive(shown);
  }
  if (engine::GameObject* k = knob.get()) {
    if (shown) k->setPosition({pointA.x + d.x, pointA.y + d.y, k->position().z});
    k->setActive(shown);
  }
}

}  // namespace game
