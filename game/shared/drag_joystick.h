// The drag joystick, shared by every game steered by dragging: the pointer in world
// units, and the drag from where the press began, scaled down to length 1 when it is
// longer (shorter drags stay as they are, so a small drag moves slowly).
//
// DragJoystick is the whole control for a player that moves in two dimensions. The
// point where the primary pointer went down stays fixed for the whole drag; a player
// component reads it every frame and moves by it every physics step:
//
//   void onUpdate() override { joystick.read(*this); joystick.show(*this, ring, knob); }
//   void onFixedUpdate() override { joystick.move(gameObject(), speed, dt, margin); }
//
// so a drag of half a unit moves at half speed and any drag beyond a unit at full speed.
//
// Without a finger on the screen the held arrow keys (a gamepad's d-pad or stick) steer
// as a drag of full length would, a diagonal as long as a straight; a finger that goes
// down takes over from them. Space's finger (the keyboard's tap) is never a drag: held at
// the screen's middle it would only hold the player still. The ring and knob stay hidden
// for the keys: they mark where a finger is, and there is none.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/refs.h"

namespace engine {
class World;
}

namespace game {

// The primary pointer's screen position through the main camera, in world x and y; the
// origin when the scene has no camera.
engine::Vec2 pointerInWorld(const engine::World& world);

// `to - from`, shortened to length 1 if longer.
engine::Vec2 clampedDrag(engine::Vec2 from, engine::Vec2 to);

class DragJoystick {
 public:
  engine::Vec2 pointA{};    // world point where the current drag began
  engine::Vec2 pointB{};    // world point of the pointer this frame
  bool touchStart = false;  // the pointer is held
  engine::Vec2 keys{};      // the held arrows' direction while no pointer is held
  bool sidewaysOnly = false;  // a player that only moves sideways: Up and Down mean nothing

  // Every frame: takes the press point on the frame the pointer goes down and the
  // pointer's point while it is held, else the held arrows; while time runs it tells
  // the input that the arrows steer.
  void read(const engine::Component& by);
  // clampedDrag(pointA, pointB) while the pointer is held, else the arrows' direction.
  engine::Vec2 deflection() const;
  // A finger or an arrow steers now.
  bool steering() const { return touchStart || keys.x != 0 || keys.y != 0; }
  // Every physics step: moves `mover` along its own axes by deflection × speed × dt,
  // directly (no forces), then keeps it `margin` units inside the main camera's view
  // (a negative margin keeps it nowhere).
  void move(engine::GameObject& mover, float speed, float dt, float margin) const;
  // Draws the control under the finger while it drags and time runs: `ring` at the press
  // point, `knob` at the press point plus the deflection; both hidden otherwise.
  void show(const engine::Component& by, const engine::ObjectRef& ring, const engine::ObjectRef& knob) const;
};

}  // namespace game
