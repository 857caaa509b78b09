// Every game of the collection, for the application and validation.
#pragma once

#include <vector>

#include "app/runtime/runtime.h"

namespace engine {

// The registrars of every game folder (generated from the folders that call
// minigames_add_game; see cmake/minigames_game.cmake).
std::vector<Runtime::Registrar> gameRegistrars();
// The hub's registrar and every game folder's.
std::vector<Runtime::Registrar> allGames();
// Platform and game components together (for validation without a runtime).
void registerEverything(ComponentRegistry& registry);

}  // namespace engine
