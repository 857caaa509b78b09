// BoxPlayerMovement: the x-only drag joystick that steers the box. Where the finger goes
// down is the joystick's centre; the drag from there, clamped to length 1, moves the box
// along its own x axis at `speed` x the drag's x each physics step (the drag's y is
// ignored). The ring sits where the press began and the knob at the clamped drag, under
// the finger; both show only while the finger is down. The box stays inside the view.
// The joystick is the shared DragJoystick, so the held arrow keys steer it as well.
#pragma once

#include "game/shared/drag_joystick.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/refs.h"

namespace game {

class BoxPlayerMovement : public engine::Component {
 public:
  engine::ObjectRef player;       // the box moved
  float speed = 5;                // world units per second at full deflection
  engine::ObjectRef circle;       // the joystick's knob
  engine::ObjectRef outerCircle;  // the joystick's ring

  void onUpdate() override;
  void onFixedUpdate() override;

  engine::Vec2 dragStart() const { return stick.pointA; }

 private:
  void showJoystick(bool shown);
  // Keeps the box's centre `margin` inside the camera's view.
  void keepInView(engine::GameObject& box);

  static constexpr float VIEW_MARGIN = 0.6f;  // world units: half the box

  DragJoystick stick{.sidewaysOnly = true};
};

}  // namespace game
