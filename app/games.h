// Every game of the collection, for the application and validation.
#pragma once

#include <vector>

#include "app/runtime/runtime.h"

namespace engine {

// The registrars of every game's components.
std::vector<Runtime::Registrar> allGames();
// Platform and game components together (for validation without a runtime).
void registerEverything(ComponentRegistry& registry);

}  // namespace engine
