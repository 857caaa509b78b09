// World units versus Box2D's units.
//
// Box2D 2.4 caps a body's travel at 2 of its units per step and is tuned for bodies of
// 0.1 to 10 of its units. The games move bodies at up to 160 world units per second and
// use bodies from about 0.5 to 30 world units. With half a Box2D unit per world unit:
//   - 160 u/s at the 0.02 s step is 1.6 Box2D units per step, under the cap (the cap is
//     reached at 200 u/s; faster bodies are handled by splitting the step, see
//     Physics2D::physicsStep);
//   - a 0.5-unit box is 0.25 Box2D units and a 30-unit road piece 15: both in range.
// Masses are not scaled (kilograms either way); forces scale with length, torques and
// inertia with length squared, so a world torque gives the angular acceleration it would
// in an unscaled simulation.
#pragma once

#include "platform/core/math.h"

namespace engine::units2d {

inline constexpr float kPhysicsPerWorld = 0.5f;
inline constexpr float kWorldPerPhysics = 1.0f / kPhysicsPerWorld;

inline float toPhysics(float worldLength) { return worldLength * kPhysicsPerWorld; }
inline float toWorld(float physicsLength) { return physicsLength * kWorldPerPhysics; }
// Torque, angular impulse and rotational inertia carry length squared.
inline constexpr float kPhysicsPerWorldSq = kPhysicsPerWorld * kPhysicsPerWorld;

}  // namespace engine::units2d
