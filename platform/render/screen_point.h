// Where an object is on screen, for scripted taps ("click NAME"): the centre of its
// UIRect, else its position through the main camera.
#pragma once

#include <optional>

#include "platform/core/math.h"

namespace engine {

class GameObject;

// Screen pixels of the 720 × 1280 screen; none when the object has no UIRect and the
// scene has no camera, or it lies behind the camera.
std::optional<Vec2> screenPointOf(const GameObject& object);

}  // namespace engine
