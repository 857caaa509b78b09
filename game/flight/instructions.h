// Instructions, Instructions11 and NewBehaviourScript: empty components the flight
// scenes carry; nothing refers to them and they do nothing.
#pragma once

#include "platform/core/component.h"

namespace game {

class Instructions final : public engine::Component {};
class Instructions11 final : public engine::Component {};
class NewBehaviourScript final : public engine::Component {};

}  // namespace game
