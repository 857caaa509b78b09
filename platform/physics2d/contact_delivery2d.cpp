// Contact callbacks to components, after a step.
#include <vector>

#include "platform/core/contact_dispatch.h"
#include "platform/core/world.h"
#include "platform/physics2d/detail2d.h"

namespace engine {

using physics2d_detail::ColliderState;
using physics2d_detail::ContactEvent2D;
using physics2d_detail::ContactKind2D;

namespace {

void call(Component& c, ContactKind2D kind, const Contact2D& contact) {
  switch (kind) {
    case ContactKind2D::CollisionEnter:
      c.onCollisionEnter2D(contact);
      break;
    case ContactKind2D::CollisionExit:
      c.onCollisionExit2D(contact);
      break;
    case ContactKind2D::TriggerEnter:
      c.onTriggerEnter2D(contact);
      break;
    case ContactKind2D::TriggerExit:
      c.onTriggerExit2D(contact);
      break;
  }
}

// The object contacts are reported for: the body's, which may be a parent of the collider's own,
// or the collider's object while it has no host.
GameObject* bodyObjectOf(const ColliderState& s) {
  return s.host ? s.host->object : &s.collider->gameObject();
}

}  // namespace

// Tells each event to side a, then to side b, looking both colliders up afresh for each side
// because callbacks may remove either.
void Physics2D::Impl::deliver(const std::vector<ContactEvent2D>& events) {
  std::vector<Component*> receivers;
  // Both colliders must still be in the simulation: one destroyed, deactivated or
  // disabled by an earlier callback has left it, and its contacts go with it.
  auto live = [this](std::uint32_t id) -> ColliderState* {
    // Events carry ids since a removed collider's state is freed. Adding one takes the next id
    // from a counter, so a collider disabled and enabled again does not receive its old contacts.
    auto it = colliderById.find(id);
    return it == colliderById.end() ? nullptr : it->second;
  };
  for (const ContactEvent2D& e : events) {
    for (int side = 0; side < 2; ++side) {
      std::uint32_t ownId = side == 0 ? e.a : e.b;
      std::uint32_t otherId = side == 0 ? e.b : e.a;
      ColliderState* own = live(ownId);
      ColliderState* other = live(otherId);
      if (!own || !other) break;
      // Skips only this side; the other one may still have listeners.
      if (!bodyObjectOf(*own)->anyComponentHas(kHookContacts2D) &&
          !own->collider->gameObject().anyComponentHas(kHookContacts2D))
        continue;  // no one on this side to tell
      Contact2D contact;
      contact.other = &other->collider->gameObject();
      contact.otherCollider = other->collider;
      contact.otherBody = bodyObjectOf(*other);
      contact.ownCollider = own->collider;
      contact.point = e.point;
      // Events are stored as side a sees them, so side b gets the opposite vectors: normal (0, 1)
      // becomes (0, -1).
      contact.normal = side == 0 ? e.normal : -e.normal;
      contact.relativeVelocity = side == 0 ? e.relativeVelocity : -e.relativeVelocity;

      // The first lambda lets delivery check that both ids still lead to the same states; the
      // second picks the callback for the event's kind.
      bool delivered = deliverContactSide(
          world, own->collider->gameObject(), bodyObjectOf(*own), receivers,
          [&] { return live(ownId) == own && live(otherId) == other; },
          [&](Component& c) { call(c, e.kind, contact); });
      // A false result from side a drops side b's turn as well, and the loop goes on to the next
      // event.
      if (!delivered) break;
    }
  }
}

}  // namespace engine
