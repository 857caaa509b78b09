// A collider turned or moved within its body at the same scale: its fixtures' shapes
// are carried to the new place instead of being destroyed and cut into pieces again.
#include <cmath>

#include "platform/physics2d/detail2d.h"
#include "platform/physics2d/units2d.h"

namespace engine {

using physics2d_detail::ColliderState;
using physics2d_detail::LocalFrame;
using namespace units2d;

namespace {

float cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Farther than this from the body's origin (Box2D units) shapes are left to a rebuild,
// which leaves out what lies beyond the physics' reach.
constexpr float kMaxReach = 1e6f;

void moveShape(b2Shape& shape, const b2Transform& xf) {
  switch (shape.GetType()) {
    case b2Shape::e_circle: {
      auto& c = static_cast<b2CircleShape&>(shape);
      c.m_p = b2Mul(xf, c.m_p);
      break;
    }
    case b2Shape::e_polygon: {
      auto& p = static_cast<b2PolygonShape&>(shape);
      for (int i = 0; i < p.m_count; ++i) {
        p.m_vertices[i] = b2Mul(xf, p.m_vertices[i]);
        p.m_normals[i] = b2Mul(xf.q, p.m_normals[i]);
      }
      p.m_centroid = b2Mul(xf, p.m_centroid);
      break;
    }
    case b2Shape::e_edge: {
      auto& e = static_cast<b2EdgeShape&>(shape);
      e.m_vertex0 = b2Mul(xf, e.m_vertex0);
      e.m_vertex1 = b2Mul(xf, e.m_vertex1);
      e.m_vertex2 = b2Mul(xf, e.m_vertex2);
      e.m_vertex3 = b2Mul(xf, e.m_vertex3);
      break;
    }
    case b2Shape::e_chain: {
      auto& c = static_cast<b2ChainShape&>(shape);
      for (int i = 0; i < c.m_count; ++i) c.m_vertices[i] = b2Mul(xf, c.m_vertices[i]);
      c.m_prevVertex = b2Mul(xf, c.m_prevVertex);
      c.m_nextVertex = b2Mul(xf, c.m_nextVertex);
      break;
    }
    default:
      break;
  }
}

}  // namespace

bool Physics2D::Impl::replaceShapes(ColliderState& s, const LocalFrame& now) {
  if (!s.host || s.fixtures.empty()) return false;
  const LocalFrame& was = s.frame;
  // The motion taking the old frame onto the new one must be a turn and a shift.
  float len = std::sqrt(dot2(was.ex, was.ex));
  if (len <= 0) return false;
  float angle = std::atan2(cross2(was.ex, now.ex), dot2(was.ex, now.ex));
  float c = std::cos(angle), sn = std::sin(angle);
  auto turn = [&](Vec2 v) { return Vec2{c * v.x - sn * v.y, sn * v.x + c * v.y}; };
  LocalFrame moved;
  moved.ex = turn(was.ex);
  moved.ey = turn(was.ey);
  moved.origin = now.origin;
  LocalFrame target = now;
  if (!moved.nearlyEquals(target)) return false;  // scaled, sheared or mirrored
  Vec2 shift = now.origin - turn(was.origin);
  b2Transform xf(b2Vec2(toPhysics(shift.x), toPhysics(shift.y)), b2Rot(angle));

  // Where the shapes land must stay within reach.
  for (b2Fixture* f : s.fixtures)
    for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, xf, child);
      if (std::fabs(box.lowerBound.x) > kMaxReach || std::fabs(box.lowerBound.y) > kMaxReach ||
          std::fabs(box.upperBound.x) > kMaxReach || std::fabs(box.upperBound.y) > kMaxReach)
        return false;
    }

  for (std::size_t i = 0; i < s.fixtures.size(); ++i) {
    moveShape(*s.fixtures[i]->GetShape(), xf);
    b2MassData& md = s.masses[i];
    b2Vec2 centre = b2Mul(xf, md.center);
    md.I += md.mass * (b2Dot(centre, centre) - b2Dot(md.center, md.center));
    md.center = centre;
  }
  s.frame = now;
  nonDynamicChanged = true;
  b2Body* body = s.host->body;
  // Puts the moved shapes' proxies where they now are (the body itself stays).
  body->SetTransform(body->GetPosition(), body->GetAngle());
  if (body->GetType() != b2_staticBody) body->SetAwake(true);
  for (b2Fixture* f : s.fixtures) wakeSleepersUnder(*f);
  updateMass(*s.host);
  return true;
}

}  // namespace engine
