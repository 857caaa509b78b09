// Where a control the runtime adds over every game (the pause control) can sit without
// covering what the game shows now: a button, a readout, a life icon. The first free place
// is taken from the top left corner, sliding right along the top short of the top right
// (the interstitial's close control), then down the left edge within the top band of the
// screen (lower, it would sit where play is tapped). The top left corner when no place is
// free.
#pragma once

#include "platform/core/math.h"

namespace engine {

class GameObject;
class World;

// The top left corner (screen pixels) of a free `size` box, `margin` from the edges it
// slides along. Only UI shown now counts, but not `own` (the control itself) and what is
// beneath it, and what the box lies wholly on (a header bar, a panel's backdrop, a
// tap-anywhere area) is not in its way unless it holds text.
Vec2 freeSpot(const World& world, Vec2 size, Vec2 margin, const GameObject* own = nullptr);

}  // namespace engine
