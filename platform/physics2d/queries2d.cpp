// Point and ray queries, and picking the object under a press.
#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/physics2d/detail2d.h"
#include "platform/physics2d/units2d.h"

namespace engine {

using physics2d_detail::ColliderState;
using physics2d_detail::fromB2;
using physics2d_detail::stateOf;
using physics2d_detail::toB2;

namespace {

// A null collider gives an empty hit, so a failed lookup can be passed straight in. Normal and
// distance keep their defaults here; the ray cast fills them in afterwards.
RaycastHit2D hitOf(Collider2D* c, Vec2 point) {
  RaycastHit2D hit;
  if (!c) return hit;
  hit.collider = c;
  hit.object = &c->gameObject();
  hit.rigidbody = c->attachedRigidbody();
  hit.point = point;
  return hit;
}

}  // namespace

std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2 worldPoint) {
  struct Query final : b2QueryCallback {
    b2Vec2 p;
    std::vector<Collider2D*> found;
    // Box2D reports fixtures by their enlarged bounding boxes, so TestPoint makes the exact
    // decision. Returning true continues the search. Box2D's edges and chains contain no point, so
    // edge colliders are not found this way.
    bool ReportFixture(b2Fixture* f) override {
      if (!stateOf(f) || !f->TestPoint(p)) return true;
      Collider2D* c = stateOf(f)->collider;
      // A collider cut into several pieces has several fixtures, and a point on a shared seam can
      // lie in two of them.
      if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
      return true;
    }
  } q;
  // Objects moved since the last step must reach their bodies first, or the test would use old
  // poses.
  impl_->syncTransforms();
  q.p = toB2(worldPoint);
  b2AABB box;
  box.lowerBound = q.p - b2Vec2(b2_linearSlop, b2_linearSlop);
  box.upperBound = q.p + b2Vec2(b2_linearSlop, b2_linearSlop);
  impl_->b2.QueryAABB(&q, box);
  return q.found;
}

Collider2D* Physics2D::overlapPointCollider(Vec2 worldPoint) {
  Collider2D* best = nullptr;
  float bestZ = 0;
  std::uint32_t bestId = 0;
  for (Collider2D* c : overlapPointAll(worldPoint)) {
    float z = c->gameObject().position().z;
    std::uint32_t id = c->state_->id;
    // The lowest z wins, and the higher id settles a tie: of (z 0, id 4), (z 0, id 9) and (z 1, id
    // 12), the second is chosen.
    if (!best || z < bestZ || (z == bestZ && id > bestId)) {
      best = c;
      bestZ = z;
      bestId = id;
    }
  }
  return best;
}

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float maxDistance) {
  float len = direction.length();
  // A direction without length cannot be normalised, so it becomes a point query at the origin.
  if (len <= 1e-6f) return hitOf(overlapPointCollider(origin), origin);
  impl_->syncTransforms();
  Vec2 dir = direction / len;
  struct Closest final : b2RayCastCallback {
    b2Fixture* fixture = nullptr;
    b2Vec2 point{0, 0}, normal{0, 0};
    float fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
      if (!stateOf(f)) return -1;  // a fixture of a world being taken down: passed over
      fixture = f;
      point = p;
      normal = n;
      fraction = frac;
      return frac;  // clip the ray: only closer hits follow
    }
  } cb;
  Vec2 end = origin + dir * maxDistance;
  impl_->b2.RayCast(&cb, toB2(origin), toB2(end));
  if (!cb.fixture) return {};
  RaycastHit2D hit = hitOf(stateOf(cb.fixture)->collider, fromB2(cb.point));
  hit.normal = {cb.normal.x, cb.normal.y};
  // Fixtures do not arrive in order of distance, but clipping leaves the nearest in cb: with
  // maxDistance 10, reports at 0.8 and then 0.3 give distance 3.
  hit.distance = cb.fraction * maxDistance;
  return hit;
}

RaycastHit2D Physics2D::overlapPoint(World& world, Vec2 worldPoint) {
  // A world without a 2D physics system gives an empty hit.
  Physics2D* p = of(world);
  return p ? hitOf(p->overlapPointCollider(worldPoint), worldPoint) : RaycastHit2D{};
}

RaycastHit2D Physics2D::raycast(World& world, Vec2 origin, Vec2 direction, float maxDistance) {
  Physics2D* p = of(world);
  return p ? p->raycast(origin, direction, maxDistance) : RaycastHit2D{};
}

GameObject* Physics2D::pick(World&, Vec2 worldPoint) {
  Collider2D* c = overlapPointCollider(worldPoint);
  return c ? &c->gameObject() : nullptr;
}

}  // namespace engine
