// A component a scene may carry for its ad set-up; it has no fields and does nothing
// (the ad service is set up by the application).
#pragma once

#include "platform/core/component.h"

namespace game {

class InitializePlaymakerAds final : public engine::Component {};

}  // namespace game
