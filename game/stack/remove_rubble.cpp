/*
 * Destroys the other object of a collision immediately, provided the contact names one.
 */
#include "game/stack/remove_rubble.h"

#include "platform/core/contacts.h"
#include "platform/core/world.h"

namespace game {

void RemoveRubble::onCollisionEnter(const engine::Contact3D& contact) {
  if (contact.other) world().destroyNow(contact.other);
}

}  // namespace game
