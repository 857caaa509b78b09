// The arcade games show their float scores as every label does (10 as "10", 15.5 as
// "15.5").
#pragma once

#include "platform/core/number_text.h"

namespace game {

using engine::floatText;

}  // namespace game
