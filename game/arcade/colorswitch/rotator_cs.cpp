/*
 * Scales the turn by frame time, so the rate does not depend on the frame rate.
 */
#include "game/arcade/colorswitch/rotator_cs.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

void RotatorCS::onUpdate() { gameObject().rotateZ(speed * world().time().deltaTime()); }

}  // namespace game
