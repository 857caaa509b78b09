/*
 * Turns the stick's state into sideways motion of the box and draws the joystick. Each frame
 * onUpdate refreshes the stick and, on a press, places and shows both sprites. Each physics step
 * onFixedUpdate works from that state: it hides the sprites once the finger is up, moves the box
 * and shifts the knob.
 */
#include "game/arcade/crate/box_player_movement.h"

#include <algorithm>

#include "game/shared/drag_joystick.h"
#include "platform/core/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"

namespace game {

void BoxPlayerMovement::showJoystick(bool shown) {
  for (const engine::ObjectRef* part : {&circle, &outerCircle})
    if (engine::GameObject* o = part->get())
      if (auto* sprite = o->getComponent<engine::SpriteRenderer>()) sprite->visible = shown;
}

void BoxPlayerMovement::onUpdate() {
  stick.read(*this);
  if (world().input().pointerDown() && stick.touchStart) {
    // Under the finger, so the player sees the joystick where they touch.
    for (const engine::ObjectRef* part : {&circle, &outerCircle})
      if (engine::GameObject* o = part->get()) o->setPosition({stick.pointA.x, stick.pointA.y, 0});
    showJoystick(true);
  }
}

void BoxPlayerMovement::onFixedUpdate() {
  // Comes before the steering check, so a release hides the joystick even when nothing steers.
  if (!stick.touchStart) showJoystick(false);
  if (!stick.steering()) return;
  engine::Vec2 direction = stick.deflection();
  if (engine::GameObject* box = player.get()) {
    engine::Vec3 along = box->right() * (direction.x * speed * world().time().fixedDeltaTime());
    box->setPosition(box->position() + along);
    keepInView(*box);
  }
  // Held keys can steer without a finger down; the knob then stays put.
  if (engine::GameObject* knob = circle.get(); knob && stick.touchStart)
    knob->setPosition({stick.pointA.x + direction.x, stick.pointA.y + direction.y, 0});
}

void BoxPlayerMovement::keepInView(engine::GameObject& box) {
  const engine::Camera* cam = world().mainCamera();
  if (!cam) return;
  float halfWidth = cam->orthographicSize * cam->aspect();
  float centre = cam->gameObject().position().x;
  engine::Vec3 at = box.position();
  // With orthographicSize 5, aspect 0.5 and centre 0, x stays within -1.9 to 1.9. std::clamp needs
  // halfWidth to be at least VIEW_MARGIN.
  at.x = std::clamp(at.x, centre - halfWidth + VIEW_MARGIN, centre + halfWidth - VIEW_MARGIN);
  box.setPosition(at);
}

}  // namespace game
