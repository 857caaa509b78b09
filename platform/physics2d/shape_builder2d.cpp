// Colliders' settings and their objects' transforms into Box2D fixtures.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics2d/detail2d.h"
#include "platform/physics2d/polygon_pieces.h"
#include "platform/physics2d/units2d.h"

namespace engine {

using physics2d_detail::ColliderState;
using physics2d_detail::LocalFrame;
using namespace units2d;

namespace physics2d_detail {

// The tolerance grows with the size of the values but has a floor: vectors whose components sum to
// 1000 may differ by 0.01 per axis, those near zero by 0.00001.
bool LocalFrame::nearlyEquals(const LocalFrame& o) const {
  auto near = [](Vec2 a, Vec2 b) {
    float tol = 1e-5f * std::max(1.0f, std::max(std::fabs(a.x) + std::fabs(a.y),
                                                std::fabs(b.x) + std::fabs(b.y)));
    return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol;
  };
  return near(origin, o.origin) && near(ex, o.ex) && near(ey, o.ey);
}

}  // namespace physics2d_detail

namespace {

Vec2 rotate(Vec2 v, float c, float s) { return {c * v.x - s * v.y, s * v.x + c * v.y}; }
float dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Box2D rounds every polygon by this skin; boxes are shrunk by it so that their outer
// surface is where the configured size puts it.
constexpr float kSkin = b2_polygonRadius;
// Points closer than this (Box2D units) are one point.
constexpr float kWeld = 2 * b2_linearSlop;
// Farther than this from the body's origin (Box2D units) a shape's area and inertia
// overflow a float, which Box2D asserts on; a scale or offset that puts a collider there
// leaves it out instead. Games' colliders lie within a thousandth of it.
constexpr float kMaxReach = 1e7f;

// Outlines whose pieces are kept; past that the list starts again.
constexpr std::size_t kKnownOutlines = 512;

bool withinReach(b2Vec2 p) { return std::fabs(p.x) <= kMaxReach && std::fabs(p.y) <= kMaxReach; }

// Box2D asserts on polygons that are too small or degenerate, so points are checked before they
// reach it. Measuring the hull makes the winding irrelevant, and an outline mirrored by a negative
// scale passes too.
bool validPiece(const std::vector<b2Vec2>& pts) {
  if (pts.size() < 3 || pts.size() > b2_maxPolygonVertices) return false;
  std::vector<Vec2> v;
  for (b2Vec2 p : pts) v.push_back({p.x, p.y});
  std::vector<Vec2> hull = physics2d_detail::convexHull(v);
  return hull.size() >= 3 && std::fabs(physics2d_detail::signedArea(hull)) > kWeld * kWeld;
}

}  // namespace

LocalFrame Physics2D::Impl::frameOf(const ColliderState& s) const {
  LocalFrame f;
  if (!s.host) return f;
  const GameObject& body = *s.host->object;
  const GameObject& o = s.collider->gameObject();
  float a = physics2d_detail::bodyAngleFor(body, 0);
  // Composed from the local poses between the body and the collider, never through world
  // coordinates: far from the origin their rounding would make a still collider seem to
  // move against its body at every turn, and rebuild its shapes.
  const GameObject* chain[32];
  int depth = 0;
  const GameObject* x = &o;
  for (; x && x != &body && depth < 32; x = x->parent()) chain[depth++] = x;
  if (x == &body) {
    Vec3 pos{0, 0, 0};
    Quat rot = Quat::zRotation(-a * kRadToDeg) * body.rotation();
    Vec3 scale = body.lossyScale();
    for (int i = depth - 1; i >= 0; --i) {
      const GameObject& c = *chain[i];
      pos = pos + rot.rotate(Vec3::scaled(scale, c.localPosition()));
      rot = (rot * c.localRotation()).normalized();
      scale = Vec3::scaled(scale, c.localScale());
    }
    f.origin = pos.xy();
    f.ex = rot.rotate({scale.x, 0, 0}).xy();
    f.ey = rot.rotate({0, scale.y, 0}).xy();
    return f;
  }
  Vec2 bp = body.position().xy();
  float c = std::cos(-a), sn = std::sin(-a);
  auto toBody = [&](Vec3 w) { return rotate(w.xy() - bp, c, sn); };
  Vec2 p0 = toBody(o.transformPoint({0, 0, 0}));
  f.origin = p0;
  f.ex = toBody(o.transformPoint({1, 0, 0})) - p0;
  f.ey = toBody(o.transformPoint({0, 1, 0})) - p0;
  return f;
}

void Physics2D::Impl::settleNewProxies() {
  if (proxiesSinceStep < 64) return;
  proxiesSinceStep = 0;
  const_cast<b2ContactManager&>(b2.GetContactManager()).FindNewContacts();
}

void Physics2D::Impl::destroyFixtures(ColliderState& s, bool bodyGoes) {
  if (!s.fixtures.empty()) nonDynamicChanged = true;
  if (!s.fixtures.empty() && !closing) settleNewProxies();
  for (b2Fixture* f : s.fixtures) {
    if (f->IsSensor()) --sensorFixtures;
    contacts.forgetFixture(f);
    if (closing)
      f->GetUserData().pointer = 0;  // left to Box2D: queries pass over it
    else if (!bodyGoes)
      f->GetBody()->DestroyFixture(f);
  }
  s.fixtures.clear();
  s.masses.clear();
}

void Physics2D::Impl::rebuildShapes(ColliderState& s) {
  destroyFixtures(s);
  const Collider2D& col = *s.collider;
  s.frame = frameOf(s);
  s.seenStamp = col.gameObject().transformStamp();
  s.shapeDirty = false;
  if (!s.host) return;
  ++shapesBuilt;
  b2Body* body = s.host->body;
  const LocalFrame& fr = s.frame;
  auto toBody = [&](Vec2 local) {
    Vec2 p = fr.apply(local + col.offset());
    return b2Vec2(toPhysics(p.x), toPhysics(p.y));
  };

  b2FixtureDef def;
  def.friction = col.friction();
  def.restitution = col.bounciness();
  def.isSensor = col.isTrigger();
  def.filter.categoryBits = static_cast<std::uint16_t>(1u << col.layer());
  def.filter.maskBits = col.meets();
  // Triggers carry no mass: a detection zone must not shift a body's balance.
  def.density = col.isTrigger() ? 0.0f : 1.0f;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&s);
  auto add = [&](const b2Shape& shape, const b2Shape* massShape = nullptr) {
    nonDynamicChanged = true;
    def.shape = &shape;
    s.fixtures.push_back(body->CreateFixture(&def));
    proxiesSinceStep += static_cast<std::size_t>(def.shape->GetChildCount());  // a chain: one per edge
    if (def.isSensor) ++sensorFixtures;
    wakeSleepersUnder(*s.fixtures.back());
    b2MassData md;
    (massShape ? massShape : &shape)->ComputeMass(&md, def.density);
    s.masses.push_back(md);
  };
  bool outOfReach = false;
  auto reach = [&](b2Vec2 p, float radius = 0) {
    bool ok = withinReach(p) && radius <= kMaxReach;
    outOfReach |= !ok;
    return ok;
  };
  auto addPolygon = [&](const std::vector<b2Vec2>& pts) {
    for (b2Vec2 p : pts)
      if (!reach(p)) return;
    if (!validPiece(pts)) return;
    b2PolygonShape shape;
    shape.Set(pts.data(), static_cast<int32>(pts.size()));
    add(shape);
  };

  if (auto* box = dynamic_cast<const BoxCollider2D*>(&col)) {
    Vec2 size = box->size();
    Vec2 ax = fr.ex * size.x, ay = fr.ey * size.y;
    float lx = ax.length(), ly = ay.length();
    if (lx <= 0 || ly <= 0) {
      // nothing to build
    } else if (std::fabs(dot2(ax, ay)) <= 1e-4f * lx * ly) {
      float hx = toPhysics(lx) * 0.5f, hy = toPhysics(ly) * 0.5f;
      b2Vec2 center = toBody({0, 0});
      if (hx > kWeld && hy > kWeld && reach(center, std::max(hx, hy))) {
        float angle = std::atan2(ax.y, ax.x);
        b2PolygonShape shape, full;
        shape.SetAsBox(std::max(hx - kSkin, hx * 0.5f), std::max(hy - kSkin, hy * 0.5f), center,
                       angle);
        full.SetAsBox(hx, hy, center, angle);
        add(shape, &full);
      }
    } else {  // sheared by a non-uniform scale above a rotated child
      Vec2 h = size * 0.5f;
      addPolygon(
          {toBody({-h.x, -h.y}), toBody({h.x, -h.y}), toBody({h.x, h.y}), toBody({-h.x, h.y})});
    }
  } else if (auto* circle = dynamic_cast<const CircleCollider2D*>(&col)) {
    float scale = std::max(fr.ex.length(), fr.ey.length());
    float r = toPhysics(circle->radius() * scale);
    if (r > 0 && reach(toBody({0, 0}), r)) {
      b2CircleShape shape;
      shape.m_p = toBody({0, 0});
      shape.m_radius = r;
      add(shape);
    }
  } else if (auto* poly = dynamic_cast<const PolygonCollider2D*>(&col)) {
    std::vector<Vec2> outline;
    for (Vec2 p : poly->points()) {
      b2Vec2 q = toBody(p);
      if (!reach(q)) break;
      outline.push_back({q.x, q.y});
    }
    if (outOfReach) outline.clear();
    // Scenes repeat outlines (every ring of a kind has the same arcs): each is cut into
    // pieces once.
    std::string key(reinterpret_cast<const char*>(outline.data()), outline.size() * sizeof(Vec2));
    auto known = polygonPieces.find(key);
    if (known == polygonPieces.end()) {
      std::vector<b2PolygonShape> shapes;
      for (const auto& piece : physics2d_detail::convexPieces(outline, kWeld, b2_maxPolygonVertices)) {
        std::vector<b2Vec2> pts;
        for (Vec2 p : piece) pts.push_back({p.x, p.y});
        if (!validPiece(pts)) continue;
        b2PolygonShape shape;
        shape.Set(pts.data(), static_cast<int32>(pts.size()));
        shapes.push_back(shape);
      }
      if (polygonPieces.size() >= kKnownOutlines) polygonPieces.clear();
      known = polygonPieces.emplace(std::move(key), std::move(shapes)).first;
    }
    for (const b2PolygonShape& shape : known->second) add(shape);
  } else if (auto* edge = dynamic_cast<const EdgeCollider2D*>(&col)) {
    std::vector<b2Vec2> pts;
    for (Vec2 p : edge->points()) {
      b2Vec2 q = toBody(p);
      if (!reach(q)) break;
      if (pts.empty() || b2Distance(q, pts.back()) > kWeld) pts.push_back(q);
    }
    if (outOfReach) pts.clear();
    if (pts.size() == 2) {
      b2EdgeShape shape;
      shape.SetTwoSided(pts[0], pts[1]);
      add(shape);
    } else if (pts.size() > 2) {
      // Box2D's chains collide from one side only (the right of their direction); one
      // chain each way makes the line solid from both sides and keeps the smooth joints.
      for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) std::reverse(pts.begin(), pts.end());
        b2Vec2 first = pts.front(), last = pts.back();
        b2Vec2 before = first + (first - pts[1]);
        b2Vec2 after = last + (last - pts[pts.size() - 2]);
        b2ChainShape shape;
        shape.CreateChain(pts.data(), static_cast<int32>(pts.size()), before, after);
        add(shape);
      }
    }
  }
  if (outOfReach && !s.reportedOutOfReach) {
    s.reportedOutOfReach = true;
    world.log().error("2D collider on \"" + col.gameObject().path() +
                      "\": its scale and offset put it beyond what the physics can hold; left out");
  }
  if (s.host) updateMass(*s.host);
}

}  // namespace engine
