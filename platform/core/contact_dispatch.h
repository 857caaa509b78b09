// Delivery of one side of a contact to its receivers, shared by the 2D and 3D physics:
// every active component on the collider's object, then on its body's object when that
// is another object. A callback may destroy or hide either side of the contact; the
// delivery stops at once when that happens, so no receiver is handed a dead object.
#pragma once

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace engine {

// `stillValid()` tells whether both colliders are still in the simulation; `call(c)`
// runs the callback on one component. Returns false when the delivery was cut short.
template <class StillValid, class Call>
bool deliverContactSide(World& world, GameObject& colliderObject, GameObject* bodyObject,
                        std::vector<Component*>& scratch, StillValid stillValid, Call call) {
  GameObject* targets[2] = {&colliderObject, bodyObject};
  int count = (bodyObject == nullptr || bodyObject == &colliderObject) ? 1 : 2;
  for (int t = 0; t < count; ++t) {
    ObjectHandle target = targets[t]->handle();
    // A copy: a callback may add or remove components.
    scratch.clear();
    for (auto& c : targets[t]->components()) scratch.push_back(c.get());
    for (Component* c : scratch) {
      if (!world.resolve(target)) break;
      if (!stillValid()) return false;
      if (c->isActiveAndEnabled()) call(*c);
    }
  }
  return true;
}

}  // namespace engine
