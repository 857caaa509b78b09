// BallController: a marker the scenes may put on balls; it does nothing.
#pragma once

#include "platform/core/component.h"

namespace game::levels {

class BallController : public engine::Component {};

}  // namespace game::levels
