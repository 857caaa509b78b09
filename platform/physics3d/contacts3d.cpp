// 3D contacts: which collider pairs touch after a step, and delivery of those that began
// or ended in it.
#include <algorithm>

#include "platform/core/contact_dispatch.h"
#include "platform/core/world.h"
#include "platform/physics3d/detail3d.h"

namespace engine {

using physics3d_detail::Collider3DState;
using physics3d_detail::fromBt;
using physics3d_detail::Host3D;

namespace {

// Points Bullet keeps a little apart still count as touching up to this gap (world units).
constexpr float kTouchingGap = 0.01f;

std::uint64_t keyOf(std::uint32_t a, std::uint32_t b) {
  if (a > b) std::swap(a, b);
  return (static_cast<std::uint64_t>(a) << 32) | b;
}

}  // namespace

Collider3DState* Physics3D::Impl::colliderAt(const btCollisionObject* o, int child) {
  if (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)
    return static_cast<Collider3DState*>(o->getUserPointer());
  auto* h = static_cast<Host3D*>(o->getUserPointer());
  if (!h || h->colliders.empty()) return nullptr;
  if (!h->compound) return h->colliders.front();
  for (Collider3DState* s : h->colliders)
    if (s->childIndex == child) return s;
  return nullptr;
}

void Physics3D::Impl::findContacts() {
  using physics3d_detail::PairIndex;
  contactEvents.clear();
  touchingNow.clear();
  nowIndex.clear();
  begun.clear();
  if (touchingIndexStale) {
    touchingIndexStale = false;
    touchingIndex.clear();
    for (std::size_t i = 0; i < touching.size(); ++i)
      touchingIndex.insert(touching[i].key, static_cast<std::uint32_t>(i));
  }
  auto note = [this](Collider3DState* a, Collider3DState* b, const btManifoldPoint& pt) {
    if (!a || !b || a == b) return;
    // Two triggers of one body are parts of it, not contacts (its solid parts are one shape).
    if (a->triggerBody && a->triggerBody == b->triggerBody && a->trigger && b->trigger) return;
    std::uint64_t key = keyOf(a->id, b->id);
    auto place = static_cast<std::uint32_t>(touchingNow.size());
    if (!nowIndex.insert(key, place)) return;  // a pair met in several places keeps the first
    bool trigger = a->collider->isTrigger() || b->collider->isTrigger();
    touchingNow.push_back({key, trigger, fromBt(pt.getPositionWorldOnB())});
    if (touchingIndex.find(key) == PairIndex::kAbsent) begun.push_back(place);
  };
  auto isCompound = [](const btCollisionObject* o) {
    return o->getCollisionShape()->getShapeType() == COMPOUND_SHAPE_PROXYTYPE;
  };
  int n = manifoldCount();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = manifold(i);
    int points = m->getNumContacts();
    if (points == 0) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    if (!isCompound(o0) && !isCompound(o1)) {
      // One collider on each side: one pair for the whole manifold.
      for (int p = 0; p < points; ++p) {
        const btManifoldPoint& pt = m->getContactPoint(p);
        if (pt.getDistance() > kTouchingGap) continue;
        note(colliderAt(o0, -1), colliderAt(o1, -1), pt);
        break;
      }
      continue;
    }
    for (int p = 0; p < points; ++p) {
      const btManifoldPoint& pt = m->getContactPoint(p);
      if (pt.getDistance() > kTouchingGap) continue;
      note(colliderAt(o0, pt.m_index0), colliderAt(o1, pt.m_index1), pt);
    }
  }
  // Pairs that touched before and no longer do end, in key order; then the pairs that
  // began, in the order the step met them. A collider taken out of the simulation took
  // its pairs along without an end (as in 2D).
  for (const Touch& t : touching)
    if (nowIndex.find(t.key) == PairIndex::kAbsent) contactEvents.push_back({t.key, t.trigger, t.point, true});
  std::sort(contactEvents.begin(), contactEvents.end(),
            [](const ContactEvent& x, const ContactEvent& y) { return x.key < y.key; });
  for (std::uint32_t place : begun) {
    const Touch& t = touchingNow[place];
    contactEvents.push_back({t.key, t.trigger, t.point, false});
  }
  touching.swap(touchingNow);
  std::swap(touchingIndex, nowIndex);
}

void Physics3D::Impl::deliver() {
  auto live = [this](std::uint32_t id) -> Collider3DState* {
    auto it = colliderById.find(id);
    return it == colliderById.end() ? nullptr : it->second;
  };
  auto bodyObject = [](Collider3DState& s) -> GameObject* {
    Rigidbody* rb = s.collider->attachedRigidbody();
    return rb ? &rb->gameObject() : &s.collider->gameObject();
  };
  std::vector<ContactEvent> todo;
  todo.swap(contactEvents);
  std::vector<Component*> receivers;
  for (const ContactEvent& e : todo) {
    std::uint32_t ids[2] = {static_cast<std::uint32_t>(e.key >> 32),
                            static_cast<std::uint32_t>(e.key)};
    for (int side = 0; side < 2; ++side) {
      std::uint32_t ownId = ids[side], otherId = ids[1 - side];
      Collider3DState* own = live(ownId);
      Collider3DState* other = live(otherId);
      if (!own || !other) break;
      if (!bodyObject(*own)->anyComponentHas(kHookContacts3D) &&
          !own->collider->gameObject().anyComponentHas(kHookContacts3D))
        continue;  // no one on this side to tell
      Contact3D contact;
      contact.other = &other->collider->gameObject();
      contact.otherCollider = other->collider;
      contact.ownCollider = own->collider;
      contact.point = e.point;
      bool delivered = deliverContactSide(
          world, own->collider->gameObject(), bodyObject(*own), receivers,
          [&] { return live(ownId) == own && live(otherId) == other; },
          [&](Component& c) {
            if (e.exit)
              e.trigger ? c.onTriggerExit(contact) : c.onCollisionExit(contact);
            else
              e.trigger ? c.onTriggerEnter(contact) : c.onCollisionEnter(contact);
          });
      if (!delivered) break;
    }
  }
  // The list keeps its memory for the next step's events.
  todo.clear();
  if (contactEvents.empty()) contactEvents.swap(todo);
}

}  // namespace engine
