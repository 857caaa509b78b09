// The drag joystick's arithmetic, shared by every game steered by dragging: the pointer in
// world units, and the drag from where the press began, scaled down to length 1 when it is
// longer (shorter drags stay as they are, so a small drag moves slowly).
#pragma once

#include "platform/core/math.h"

namespace engine {
class World;
}

namespace game {

// The primary pointer's screen position through the main camera, in world x and y; the
// origin when the scene has no camera.
engine::Vec2 pointerInWorld(const engine::World& world);

// `to - from`, shortened to length 1 if longer.
engine::Vec2 clampedDrag(engine::Vec2 from, engine::Vec2 to);

}  // namespace game
