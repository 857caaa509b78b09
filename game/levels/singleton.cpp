/*
 * Decides at creation which copy stays: one that finds no other instance marks itself and is kept
 * across scene loads, while a later one destroys its own object.
 */
#include "game/levels/singleton.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game::levels {

namespace {

// The live instance of this world, inactive objects included.
bool worldHasInstance(const engine::World& world, const Singleton& besides) {
  for (engine::GameObject* o : world.allObjects())
    if (auto* s = o->getComponent<Singleton>(); s && s != &besides && s->isInstance()) return true;
  return false;
}

}  // namespace

void Singleton::onCreate() {
  if (worldHasInstance(world(), *this)) {
    world().destroyNow(&gameObject());
    // The destroyed object is this component's own, so nothing may follow.
    return;
  }
  instance_ = true;
  world().keepAcrossLoads(&gameObject());
}

}  // namespace game::levels
