// Trigger contacts that a fast body would otherwise skip: a body that crosses a trigger
// (or whose trigger crosses a collider) between the pose before a step and the pose
// after it, without a contact reported for it, reports the enter and the exit of that
// crossing. Box2D tests contacts only at the start of each (split) step, so a thin
// trigger can fall between two of them.
//
// Only a body that moves farther in a step than its shapes are thick can jump over
// anything; others are left to the ordinary contacts, which see every overlap at the
// poses they are tested at. A body moved by setting its pose jumps: that move happens
// before the step and is not swept.
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <box2d/b2_time_of_impact.h>

#include "platform/physics2d/detail2d.h"
#include "platform/physics2d/units2d.h"

namespace engine {

using physics2d_detail::ColliderState;
using physics2d_detail::ContactEvent2D;
using physics2d_detail::ContactKind2D;
using physics2d_detail::Host;

namespace {

// A lower bound of the shape's thickness in any direction (Box2D units): twice the radius
// of a circle about its centre that the shape holds.
float thickness(const b2Shape& shape) {
  switch (shape.GetType()) {
    case b2Shape::e_circle:
      return 2 * shape.m_radius;
    case b2Shape::e_polygon: {
      const auto& p = static_cast<const b2PolygonShape&>(shape);
      float inner = 1e9f;
      for (int i = 0; i < p.m_count; ++i)
        inner = std::min(inner, b2Dot(p.m_normals[i], p.m_vertices[i] - p.m_centroid));
      return 2 * (inner + p.m_radius);
    }
    default:  // edges and chains have none
      return 0;
  }
}

b2Sweep sweepOf(const b2Body& b, b2Vec2 c0, float a0) {
  b2Sweep s;
  s.localCenter = b.GetLocalCenter();
  s.c0 = c0;
  s.a0 = a0;
  s.c = b.GetWorldCenter();
  s.a = b.GetAngle();
  s.alpha0 = 0;
  return s;
}

b2Sweep restingSweep(const b2Body& b) { return sweepOf(b, b.GetWorldCenter(), b.GetAngle()); }

bool overlapAt(const b2Fixture& fa, int ca, const b2Sweep& sa, const b2Fixture& fb, int cb,
               const b2Sweep& sb, float t) {
  b2Transform xa, xb;
  sa.GetTransform(&xa, t);
  sb.GetTransform(&xb, t);
  return b2TestOverlap(fa.GetShape(), ca, fb.GetShape(), cb, xa, xb);
}

}  // namespace

void Physics2D::Impl::recordStepStart(Host& h) {
  h.stepStartCenter = h.body->GetWorldCenter();
  h.stepStartAngle = h.body->GetAngle();
  h.moving = true;
  moving.push_back(&h);
}

void Physics2D::Impl::sweepTriggers(std::vector<ContactEvent2D>& out) {
  struct Crossing {
    float t;
    std::uint32_t a, b;  // collider ids, a < b
    b2Vec2 at;           // the moving body's centre when they touched
    b2Vec2 relativeVelocity;
  };
  std::vector<Crossing> found;
  // Pairs that began or ended in this step already told their story.
  auto keyOf = [](std::uint32_t a, std::uint32_t b) {
    return (static_cast<std::uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
  };
  std::unordered_set<std::uint64_t> toldNow;
  for (const ContactEvent2D& e : out) toldNow.insert(keyOf(e.a, e.b));

  struct Query final : b2QueryCallback {
    std::vector<b2Fixture*>* hits = nullptr;
    bool ReportFixture(b2Fixture* f) override {
      hits->push_back(f);
      return true;
    }
  } query;
  std::vector<b2Fixture*>& hits = sweepHits;
  query.hits = &hits;
  b2ContactFilter* filter = b2.GetContactManager().m_contactFilter;

  for (Host* h : moving) {
    b2Body& body = *h->body;
    b2Sweep self = sweepOf(body, h->stepStartCenter, h->stepStartAngle);
    // How far any point of the body went: the centre's travel plus the turn at the rim.
    b2Vec2 travelled = self.c - self.c0;
    float turned = std::fabs(self.a - self.a0);
    float reach = 0;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
      for (int c = 0; c < f->GetShape()->GetChildCount(); ++c) {
        const b2AABB& box = f->GetAABB(c);
        for (b2Vec2 corner : {box.lowerBound, box.upperBound})
          reach = std::max(reach, (corner - self.c).Length());
      }
    float travel = travelled.Length() + turned * reach;
    if (travel <= 0) continue;

    b2Transform start, end;
    self.GetTransform(&start, 0);
    self.GetTransform(&end, 1);
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
      const b2Shape& shape = *f->GetShape();
      if (travel <= 0.5f * thickness(shape)) continue;
      for (int c = 0; c < shape.GetChildCount(); ++c) {
        b2AABB box0, box1;
        shape.ComputeAABB(&box0, start, c);
        shape.ComputeAABB(&box1, end, c);
        b2AABB swept;
        swept.Combine(box0, box1);
        hits.clear();
        b2.QueryAABB(&query, swept);
        for (b2Fixture* g : hits) {
          b2Body& other = *g->GetBody();
          if (&other == &body) continue;
          if (!f->IsSensor() && !g->IsSensor()) continue;
          if (!filter->ShouldCollide(f, g)) continue;
          ColliderState* sa = physics2d_detail::stateOf(f);
          ColliderState* sb = physics2d_detail::stateOf(g);
          if (!sa || !sb || sa->id == sb->id) continue;
          if (contacts.isTouching(sa->id, sb->id) || toldNow.count(keyOf(sa->id, sb->id))) continue;
          // A body that moved too sweeps from its own start. Both sides may find the pair
          // (the crossings are made one per pair below); leaving it to one side would lose
          // it whenever that side moves too little to sweep at all.
          auto* otherHost = reinterpret_cast<Host*>(other.GetUserData().pointer);
          bool otherMoved = otherHost && otherHost->moving;
          b2Sweep them = otherMoved ? sweepOf(other, otherHost->stepStartCenter, otherHost->stepStartAngle)
                                    : restingSweep(other);
          for (int d = 0; d < g->GetShape()->GetChildCount(); ++d) {
            // Touching where the step ends: the ordinary contacts report it. Touching where
            // it began but never reported: a split step met and left it unseen.
            if (overlapAt(*f, c, self, *g, d, them, 1)) continue;
            b2TOIInput in;
            in.proxyA.Set(&shape, c);
            in.proxyB.Set(g->GetShape(), d);
            in.sweepA = self;
            in.sweepB = them;
            in.tMax = 1;
            b2TOIOutput toi;
            b2TimeOfImpact(&toi, &in);
            bool crossed = toi.state == b2TOIOutput::e_touching || toi.state == b2TOIOutput::e_overlapped ||
                           (toi.state == b2TOIOutput::e_failed && overlapAt(*f, c, self, *g, d, them, toi.t));
            if (!crossed) continue;
            float t = toi.state == b2TOIOutput::e_overlapped ? 0 : toi.t;
            b2Vec2 at = self.c0 + t * (self.c - self.c0);
            std::uint32_t a = std::min(sa->id, sb->id), b = std::max(sa->id, sb->id);
            b2Vec2 vSelf = body.GetLinearVelocity(), vOther = other.GetLinearVelocity();
            b2Vec2 rel = sa->id == a ? vOther - vSelf : vSelf - vOther;
            found.push_back({t, a, b, at, rel});
            break;
          }
        }
      }
    }
  }
  for (Host* h : moving) h->moving = false;
  moving.clear();
  if (found.empty()) return;
  // In the order they happened; one crossing per pair of colliders.
  std::stable_sort(found.begin(), found.end(), [](const Crossing& x, const Crossing& y) { return x.t < y.t; });
  for (std::size_t i = 0; i < found.size(); ++i) {
    const Crossing& c = found[i];
    bool seen = false;
    for (std::size_t j = 0; j < i && !seen; ++j) seen = found[j].a == c.a && found[j].b == c.b;
    if (seen) continue;
    ContactEvent2D e;
    e.a = c.a;
    e.b = c.b;
    e.point = physics2d_detail::fromB2(c.at);
    e.relativeVelocity = physics2d_detail::fromB2(c.relativeVelocity);
    e.kind = ContactKind2D::TriggerEnter;
    out.push_back(e);
    e.kind = ContactKind2D::TriggerExit;
    out.push_back(e);
  }
}

}  // namespace engine
