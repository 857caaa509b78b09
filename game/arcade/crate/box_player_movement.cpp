/*
 * Turns a pointer drag into sideways movement of a box. The frame update stores the press point,
 * the current point and whether the press is held; the physics step works from those stored
 * values, so movement keeps to the fixed step. The camera's view then limits the result.
 */
#include "game/arcade/crate/box_player_movement.h"

#include <algorithm>

#include "game/shared/drag_joystick.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"

namespace game {

engine::Vec2 BoxPlayerMovement::pointerWorld() const { return pointerInWorld(world()); }

void BoxPlayerMovement::showJoystick(bool shown) {
  for (const engine::ObjectRef* part : {&circle, &outerCircle})
    if (engine::GameObject* o = part->get())
      if (auto* sprite = o->getComponent<engine::SpriteRenderer>()) sprite->visible = shown;
}

void BoxPlayerMovement::onUpdate() {
  const engine::InputState& in = world().input();
  if (in.pointerDown()) {
    pointA = pointerWorld();
    // Under the finger, so the player sees the joystick where they touch.
    for (const engine::ObjectRef* part : {&circle, &outerCircle})
      if (engine::GameObject* o = part->get()) o->setPosition({pointA.x, pointA.y, 0});
    showJoystick(true);
  }
  if (in.pointerHeld()) {
    touchStart = true;
    pointB = pointerWorld();
  } else {
    touchStart = false;
  }
}

void BoxPlayerMovement::onFixedUpdate() {
  if (!touchStart) {
    showJoystick(false);
    return;
  }
  engine::Vec2 direction = clampedDrag(pointA, pointB);
  if (engine::GameObject* box = player.get()) {
    // Half deflection at speed 5 and a 0.02 s step gives 0.5 x 5 x 0.02 = 0.05 units.
    engine::Vec3 along = box->right() * (direction.x * speed * world().time().fixedDeltaTime());
    box->setPosition(box->position() + along);
    keepInView(*box);
  }
  if (engine::GameObject* knob = circle.get()) knob->setPosition({pointA.x + direction.x, pointA.y + direction.y, 0});
}

void BoxPlayerMovement::keepInView(engine::GameObject& box) {
  const engine::Camera* cam = world().mainCamera();
  if (!cam) return;
  // With orthographicSize 5 and aspect 0.5 the half width is 2.5, so around a centre of 0 the box
  // is held between -1.9 and 1.9. The half width must be at least VIEW_MARGIN, as std::clamp needs
  // its lower bound not above the upper.
  float halfWidth = cam->orthographicSize * cam->aspect();
  float centre = cam->gameObject().position().x;
  engine::Vec3 at = box.position();
  at.x = std::clamp(at.x, centre - halfWidth + VIEW_MARGIN, centre + halfWidth - VIEW_MARGIN);
  box.setPosition(at);
}

}  // namespace game
