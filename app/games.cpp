#include "app/games.h"

#include "app/hub/hub_menu.h"
#include "app/runtime/modules.h"
#include "game/arcade/pins/pins_components.h"
#include "game/shared/shared_components.h"
#include "game/stack/stack_components.h"
#include "game/words/words_components.h"

namespace engine {

std::vector<Runtime::Registrar> allGames() {
  return {
      registerHubComponents,
      registerSharedComponents,
      registerStackComponents,
      registerWordsComponents,
      registerPinsComponents,
  };
}

void registerEverything(ComponentRegistry& registry) {
  modules::registerPlatformComponents(registry);
  for (auto& g : allGames()) g(registry);
}

}  // namespace engine
