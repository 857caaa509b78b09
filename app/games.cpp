/*
 * Puts the hub's registrar ahead of the generated game registrars, and registers the platform's
 * components before running that list on a registry.
 */
#include "app/games.h"

#include "app/hub/hub_menu.h"
#include "app/runtime/modules.h"

namespace engine {

std::vector<Runtime::Registrar> allGames() {
  std::vector<Runtime::Registrar> all = {registerHubComponents};
  for (auto& g : gameRegistrars()) all.push_back(g);
  return all;
}

void registerEverything(ComponentRegistry& registry) {
  modules::registerPlatformComponents(registry);
  for (auto& g : allGames()) g(registry);
}

}  // namespace engine
