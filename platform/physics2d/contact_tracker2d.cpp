/*
 * Keeps one touch count per pair of collider ids and turns changes in it into enter and exit
 * events. Counts come from Box2D's begin and end callbacks and from overlap tests between
 * non-dynamic bodies; both go through touch, which also records point, normal and velocity at the
 * first touch and queues the pair. After a step, updateNonDynamicOverlaps has to run before
 * collect, which compares each queued pair with what was last reported. The overlap sets hold raw
 * fixture pointers, so a fixture must be forgotten before it is destroyed.
 */
#include "platform/physics2d/contact_tracker2d.h"

#include <algorithm>

#include "platform/physics2d/detail2d.h"
#include "platform/physics2d/units2d.h"

namespace engine::physics2d_detail {

namespace {

// The smaller id goes into the upper half, so both orders give one key: (7, 3) and (3, 7) both
// become 3 << 32 | 7. The ids are later read back from the two halves.
std::uint64_t keyOf(std::uint32_t a, std::uint32_t b) {
  if (a > b) std::swap(a, b);
  return (static_cast<std::uint64_t>(a) << 32) | b;
}

Vec2 velocityAt(const b2Body* body, b2Vec2 p) {
  return fromB2(body->GetLinearVelocityFromWorldPoint(p));
}

// Whether a component of the collider's object or of its body's hears of its contacts.
bool heard(const ColliderState& s) {
  return s.collider->gameObject().anyComponentHas(kHookContacts2D) ||
         (s.host && s.host->object->anyComponentHas(kHookContacts2D));
}

}  // namespace

bool ContactTracker2D::isTouching(std::uint32_t a, std::uint32_t b) const {
  const Pair* p = pairs_.find(keyOf(a, b));
  return p && (p->count > 0 || p->reported);
}

void ContactTracker2D::BeginContact(b2Contact* contact) {
  touch(contact->GetFixtureA(), contact->GetFixtureB(), +1, contact);
}

void ContactTracker2D::EndContact(b2Contact* contact) {
  touch(contact->GetFixtureA(), contact->GetFixtureB(), -1, nullptr);
}

void ContactTracker2D::touch(const b2Fixture* fa, const b2Fixture* fb, int delta,
                             b2Contact* contact) {
  ColliderState* a = stateOf(fa);
  ColliderState* b = stateOf(fb);
  // Pieces of one collider never form a pair with each other.
  if (!a || !b || a->id == b->id) return;
  std::uint64_t key = keyOf(a->id, b->id);
  Pair* p;
  if (delta > 0) {
    // Only a begin may create a pair. An end for a pair that forgetCollider already dropped finds
    // nothing and is ignored.
    p = pairs_.insert(key).first;
  } else {
    p = pairs_.find(key);
    if (!p) return;
  }
  // Further pieces (count 1 to 2) and a shape rebuilt while its pair is still reported skip this
  // block, so the details of the first touch stay and the exit event carries them too.
  if (delta > 0 && p->count == 0 && !p->reported) {
    // What the receivers are told about the first touch of the pair.
    p->trigger = fa->IsSensor() || fb->IsSensor();
    bool aFirst = a->id < b->id;
    p->low = aFirst ? a : b;
    p->high = aFirst ? b : a;
    const b2Body* bodyA = (aFirst ? fa : fb)->GetBody();
    const b2Body* bodyB = (aFirst ? fb : fa)->GetBody();
    b2Vec2 at = bodyB->GetWorldCenter();
    p->normal = {};
    p->relativeVelocity = {};
    // Where and how fast only for someone to tell: a crowd of bodies that nothing
    // listens to begins thousands of touches a step.
    bool told = heard(*a) || heard(*b);
    if (told && contact && !p->trigger && contact->GetManifold()->pointCount > 0) {
      b2WorldManifold wm;
      contact->GetWorldManifold(&wm);
      at = wm.points[0];
      // Box2D's normal points from its fixture A to its fixture B.
      Vec2 n{wm.normal.x, wm.normal.y};
      p->normal = aFirst ? n : -n;
    }
    p->point = fromB2(at);
    if (told) p->relativeVelocity = velocityAt(bodyB, at) - velocityAt(bodyA, at);
  }
  // An end with no counted begin leaves the count at 0 rather than -1, which would swallow the
  // next begin.
  p->count = std::max(0, p->count + delta);
  // The flag keeps a waiting pair from being queued again, so a pair keeps the place of its first
  // change.
  if (!p->dirty) {
    p->dirty = true;
    dirty_.push_back(key);
  }
}

// Builds the set of pairs overlapping now in scratch_, then compares it with overlaps_: new pairs
// count up, missing ones count down, and pairs in both sets are left alone.
void ContactTracker2D::updateNonDynamicOverlaps(b2World& world, const std::vector<Host*>& kinematic,
                                                bool everything) {
  // One query a body, over the bounds of all its shapes: what it meets besides its own
  // shapes is then tested against each of them.
  struct Query final : b2QueryCallback {
    const b2Body* self = nullptr;
    std::vector<b2Fixture*>* met = nullptr;
    bool ReportFixture(b2Fixture* other) override {
      if (other->GetBody() == self) return true;
      if (other->GetBody()->GetType() == b2_dynamicBody) return true;  // Box2D's own case
      met->push_back(other);
      return true;
    }
  } query;
  b2ContactFilter* filter = world.GetContactManager().m_contactFilter;
  auto test = [&](b2Fixture* mine, b2Fixture* other) {
    if (!mine->IsSensor() && !other->IsSensor()) return;
    if (!filter->ShouldCollide(mine, other)) return;  // layers
    // Ordering by address gives one key whichever body's query finds the pair. Two kinematic
    // bodies can find each other, and a shape with several children can be met once per child; the
    // lookup below stops the repeats.
    FixturePair key = mine < other ? FixturePair{mine, other} : FixturePair{other, mine};
    if (scratch_.count(key)) return;
    const b2Transform& xa = mine->GetBody()->GetTransform();
    const b2Transform& xb = other->GetBody()->GetTransform();
    // One overlapping pair of children is enough. The cheap bounds test comes first and spares
    // most exact shape tests.
    for (int ca = 0; ca < mine->GetShape()->GetChildCount(); ++ca)
      for (int cb = 0; cb < other->GetShape()->GetChildCount(); ++cb)
        if (b2TestOverlap(mine->GetAABB(ca), other->GetAABB(cb)) &&
            b2TestOverlap(mine->GetShape(), ca, other->GetShape(), cb, xa, xb)) {
          scratch_.insert(key);
          return;
        }
  };
  scratch_.clear();
  // Pairs with no moved body are carried over untested. A pair with a moved body is left out, so
  // it ends unless the queries below find it again.
  if (!everything) {
    movedBodies_.clear();
    for (const Host* h : kinematic) movedBodies_.insert(h->body);
    for (const FixturePair& p : overlaps_)
      if (!movedBodies_.count(p.a->GetBody()) && !movedBodies_.count(p.b->GetBody())) scratch_.insert(p);
  }
  query.met = &met_;
  for (Host* h : kinematic) {
    b2Fixture* first = h->body->GetFixtureList();
    // A body without fixtures has no bounds to query.
    if (!first) continue;
    b2AABB bounds = first->GetAABB(0);
    for (b2Fixture* f = first; f; f = f->GetNext())
      for (int c = 0; c < f->GetShape()->GetChildCount(); ++c) bounds.Combine(f->GetAABB(c));
    query.self = h->body;
    // Hits are only gathered during the query and tested once it has finished.
    met_.clear();
    world.QueryAABB(&query, bounds);
    for (b2Fixture* other : met_)
      for (b2Fixture* f = first; f; f = f->GetNext()) test(f, other);
  }
  for (const FixturePair& p : scratch_)
    if (!overlaps_.count(p)) touch(p.a, p.b, +1, nullptr);
  for (const FixturePair& p : overlaps_)
    if (!scratch_.count(p)) touch(p.a, p.b, -1, nullptr);
  overlaps_.swap(scratch_);
}

// Counts down before erasing, while touch can still read the collider state from the fixture. The
// pair then ends at the next collect unless other pieces still touch.
void ContactTracker2D::forgetFixture(const b2Fixture* f) {
  for (auto it = overlaps_.begin(); it != overlaps_.end();) {
    if (it->a == f || it->b == f) {
      touch(it->a, it->b, -1, nullptr);
      it = overlaps_.erase(it);
    } else {
      ++it;
    }
  }
}

// The key may still wait in dirty_; collect skips keys it no longer finds.
void ContactTracker2D::forgetCollider(std::uint32_t id) {
  pairs_.eraseIf([id](std::uint64_t key, const Pair&) {
    return static_cast<std::uint32_t>(key >> 32) == id || static_cast<std::uint32_t>(key) == id;
  });
}

void ContactTracker2D::collect(std::vector<ContactEvent2D>& out) {
  for (std::uint64_t key : dirty_) {
    Pair* found = pairs_.find(key);
    if (!found) continue;
    Pair& p = *found;
    p.dirty = false;
    bool touching = p.count > 0;
    // A collision no one hears of is not handed on (the trigger sweep reads triggers').
    bool told = p.trigger || heard(*p.low) || heard(*p.high);
    ContactEvent2D e;
    e.a = static_cast<std::uint32_t>(key >> 32);
    e.b = static_cast<std::uint32_t>(key);
    e.point = p.point;
    e.normal = p.normal;
    e.relativeVelocity = p.relativeVelocity;
    if (touching && !p.reported) {
      p.reported = true;
      e.kind = p.trigger ? ContactKind2D::TriggerEnter : ContactKind2D::CollisionEnter;
      if (told) out.push_back(e);
    } else if (!touching && p.reported) {
      p.reported = false;
      e.kind = p.trigger ? ContactKind2D::TriggerExit : ContactKind2D::CollisionExit;
      if (told) out.push_back(e);
    }
    // A pair that began and ended between two calls arrives here with no event at all. Erasing
    // comes last because p refers into the table.
    if (!touching && !p.reported) pairs_.erase(key);
  }
  dirty_.clear();
}

}  // namespace engine::physics2d_detail
