// Which Box2D body each collider shapes, and keeping bodies and transforms in step.
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/physics2d/detail2d.h"
#include "platform/physics2d/units2d.h"

namespace engine {

using physics2d_detail::ColliderState;
using physics2d_detail::Host;
using namespace units2d;

namespace physics2d_detail {

b2Vec2 toB2(Vec2 p) { return {toPhysics(p.x), toPhysics(p.y)}; }
Vec2 fromB2(b2Vec2 p) { return {toWorld(p.x), toWorld(p.y)}; }
// The fixture's user data carries the address of its ColliderState, so that state must outlive the
// fixture.
ColliderState* stateOf(const b2Fixture* f) {
  return reinterpret_cast<ColliderState*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// Picks, among the angles equal to the object's z rotation, the one nearest the body's present
// angle, because a body counts full turns and a transform does not. For a transform at 10° and a
// body at 725°, (725 - 10) / 360 rounds to 2 and the result is 730°, a turn of 5° rather than a
// jump back of 715°.
float bodyAngleFor(const GameObject& o, float nearRadians) {
  float a = o.rotation().zDegrees() * kDegToRad;
  constexpr float kTurn = 2 * kPi;
  return a + kTurn * std::round((nearRadians - a) / kTurn);
}

namespace {
b2BodyType b2TypeOf(BodyType2D t) {
  switch (t) {
    case BodyType2D::Kinematic:
      return b2_kinematicBody;
    case BodyType2D::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}
}  // namespace

b2BodyType toB2Type(BodyType2D t) { return b2TypeOf(t); }

}  // namespace physics2d_detail

namespace {

// Marks transform and body as agreeing. syncTransforms() compares the stamp to find objects moved
// from outside physics, and writeBack() compares the body pose to find bodies the solver moved, so
// each copy in either direction has to end here.
void rememberPose(Host& h) {
  h.syncedStamp = h.object->transformStamp();
  h.syncedPosition = h.body->GetPosition();
  h.syncedAngle = h.body->GetAngle();
}

int depthOf(const GameObject* o) {
  int d = 0;
  for (o = o->parent(); o; o = o->parent()) ++d;
  return d;
}

}  // namespace

Host* Physics2D::Impl::addBodyHost(Rigidbody2D& rb) {
  GameObject& o = rb.gameObject();
  auto owned = std::make_unique<Host>();
  Host* h = owned.get();
  b2BodyDef def;
  def.type = physics2d_detail::toB2Type(rb.bodyType_);
  def.position = physics2d_detail::toB2(o.position().xy());
  def.angle = physics2d_detail::bodyAngleFor(o, 0);
  def.linearVelocity = physics2d_detail::toB2(rb.pendingVelocity_);
  def.angularVelocity = rb.pendingAngularVelocity_ * kDegToRad;
  def.linearDamping = rb.linearDrag_;
  def.angularDamping = rb.angularDrag_;
  def.fixedRotation = rb.fixedRotation_;
  def.gravityScale = rb.gravityScale_;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(h);
  h->body = b2.CreateBody(&def);
  nonDynamicChanged = true;
  h->rigidbody = &rb;
  h->object = &o;
  h->index = hosts.size();
  rememberPose(*h);
  hosts.push_back(std::move(owned));
  // Colliders below that shaped a body above, or stood fixed, now shape this one.
  checkHostsUnder(o);
  updateMass(*h);
  if (rb.pushes_.any) keepPushesOf(rb);
  return h;
}

// The search keeps a body from being listed twice, however many pushes it gathers.
void Physics2D::Impl::keepPushesOf(Rigidbody2D& rb) {
  if (std::find(pushed.begin(), pushed.end(), &rb) == pushed.end()) pushed.push_back(&rb);
}

// Forces given at points are kept as a sum and a moment about the world origin, and turned into a
// torque about the centre of mass only now, when that centre is known: moment - c × force. A force
// (0, 2) at (3, 0) has moment 6; with c at (1, 0) the torque is 6 - 2 = 4, the same as lever 2
// times force 2.
void Physics2D::Impl::applyKeptPushes() {
  auto cross2 = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  for (Rigidbody2D* rb : pushed) {
    Host* h = rb->host_;
    // A component without a body drops off the list but keeps its pushes_; addBodyHost() lists it
    // again.
    if (!h) continue;
    Rigidbody2D::PendingPushes k = std::exchange(rb->pushes_, {});
    b2Body* b = h->body;
    Vec2 c = physics2d_detail::fromB2(b->GetWorldCenter());
    float torque = k.torque + k.forceMoment - cross2(c, k.forceAtPoints);
    float turn = k.angularImpulse + k.impulseMoment - cross2(c, k.impulseAtPoints);
    b->ApplyForceToCenter(physics2d_detail::toB2(k.force + k.forceAtPoints), true);
    // Torque is force times lever and both scale with length, hence the squared factor.
    b->ApplyTorque(torque * kPhysicsPerWorldSq, true);
    b->ApplyLinearImpulseToCenter(physics2d_detail::toB2(k.impulse + k.impulseAtPoints), true);
    b->ApplyAngularImpulse(turn * kPhysicsPerWorldSq, true);
  }
  pushed.clear();
}

void Physics2D::Impl::removeHostRecord(Host* h) {
  nonDynamicChanged = true;
  if (closing) {
    h->body->GetUserData().pointer = 0;
  } else {
    if (h->body->GetFixtureList()) settleNewProxies();
    b2.DestroyBody(h->body);
  }
  std::size_t i = h->index;
  if (i + 1 != hosts.size()) {
    hosts[i] = std::move(hosts.back());
    hosts[i]->index = i;
  }
  hosts.pop_back();
}

void Physics2D::Impl::removeBodyHost(Rigidbody2D& rb) {
  Host* h = rb.host_;
  if (!h) return;
  rb.pendingVelocity_ = physics2d_detail::fromB2(h->body->GetLinearVelocity());
  rb.pendingAngularVelocity_ = h->body->GetAngularVelocity() * kRadToDeg;
  // The colliders find their new body (another one above, or a static one) at the next
  // sync; if their object is going away too they are removed before that. Their fixtures
  // go with the body, not one by one (each would have the body's mass made again).
  for (ColliderState* s : h->colliders) {
    checkHost(*s);
    destroyFixtures(*s, true);
    s->host = nullptr;
  }
  h->colliders.clear();
  rb.host_ = nullptr;
  rb.body_ = nullptr;
  pushed.erase(std::remove(pushed.begin(), pushed.end(), &rb), pushed.end());
  removeHostRecord(h);
}

void Physics2D::Impl::checkHostsUnder(const GameObject& o) {
  if (colliders.empty()) return;
  for (const auto& c : o.components())
    if (auto* col = dynamic_cast<Collider2D*>(c.get()); col && col->state_) checkHost(*col->state_);
  for (const GameObject* child : o.children()) checkHostsUnder(*child);
}

void Physics2D::Impl::checkHost(ColliderState& s) {
  if (s.hostCheckAt != SIZE_MAX) return;
  s.hostCheckAt = hostChecks.size();
  hostChecks.push_back(&s);
}

// Gives colliders with no rigidbody a static body, one per object and shared by the colliders on
// it. It is made on first request, so the caller should attach to it; releaseHostIfUnused()
// removes it when its last collider leaves.
Host* Physics2D::Impl::staticHostFor(GameObject& o) {
  if (auto it = staticHosts.find(&o); it != staticHosts.end()) return it->second;
  auto owned = std::make_unique<Host>();
  Host* h = owned.get();
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position = physics2d_detail::toB2(o.position().xy());
  def.angle = physics2d_detail::bodyAngleFor(o, 0);
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(h);
  h->body = b2.CreateBody(&def);
  h->object = &o;
  h->index = hosts.size();
  rememberPose(*h);
  hosts.push_back(std::move(owned));
  staticHosts[&o] = h;
  return h;
}

void Physics2D::Impl::releaseHostIfUnused(Host* h) {
  // A host with a rigidbody stays even without colliders, as it lives until removeBodyHost().
  if (!h || h->rigidbody || !h->colliders.empty()) return;
  staticHosts.erase(h->object);
  removeHostRecord(h);
}

// The nearest active rigidbody wins, starting at the collider's own object. A disabled one is
// passed over, so its colliders fall to a body further up or to a static host on their own object.
Host* Physics2D::Impl::resolveHost(Collider2D& c) {
  for (GameObject* o = &c.gameObject(); o; o = o->parent())
    for (Rigidbody2D* rb : o->getComponents<Rigidbody2D>())
      if (rb->host_ && rb->isActiveAndEnabled()) return rb->host_;
  return staticHostFor(c.gameObject());
}

void Physics2D::Impl::addCollider(Collider2D& c) {
  auto owned = std::make_unique<ColliderState>();
  ColliderState* s = owned.get();
  s->collider = &c;
  // The id stays with the collider for life, whereas index changes when removeCollider() fills a
  // gap.
  s->id = nextColliderId++;
  s->index = colliders.size();
  colliders.push_back(std::move(owned));
  colliderById[s->id] = s;
  c.state_ = s;
  attach(*s, resolveHost(c));
}

void Physics2D::Impl::removeCollider(Collider2D& c) {
  ColliderState* s = c.state_;
  if (!s) return;
  if (s->hostCheckAt != SIZE_MAX) {
    // Most often the last one queued: its body went just before it.
    if (s->hostCheckAt + 1 == hostChecks.size())
      hostChecks.pop_back();
    else
      hostChecks[s->hostCheckAt] = nullptr;
  }
  detach(*s);
  contacts.forgetCollider(s->id);
  colliderById.erase(s->id);
  std::size_t i = s->index;
  c.state_ = nullptr;
  if (i + 1 != colliders.size()) {
    colliders[i] = std::move(colliders.back());
    colliders[i]->index = i;
  }
  colliders.pop_back();
}

// The state must be detached beforehand, since nothing here takes it off a previous host's list.
void Physics2D::Impl::attach(ColliderState& s, Host* h) {
  s.host = h;
  h->colliders.push_back(&s);
  rebuildShapes(s);
}

void Physics2D::Impl::detach(ColliderState& s) {
  Host* old = s.host;
  if (!old) return;
  destroyFixtures(s);
  auto& list = old->colliders;
  list.erase(std::remove(list.begin(), list.end(), &s), list.end());
  s.host = nullptr;
  // The mass is recomputed from the colliders that remain, and this must come before the release,
  // which may free the old host.
  updateMass(*old);
  releaseHostIfUnused(old);
}

void Physics2D::Impl::updateMass(Host& h) {
  if (!h.rigidbody || h.body->GetType() != b2_dynamicBody) return;
  const Rigidbody2D& rb = *h.rigidbody;
  // The shapes' own masses at density 1 give the distribution; the body's mass setting
  // gives the total.
  float shapeMass = 0, shapeI = 0;  // inertia about the body origin
  b2Vec2 weighted(0, 0);
  for (const ColliderState* s : h.colliders)
    for (const b2MassData& md : s->masses) {
      shapeMass += md.mass;
      weighted += md.mass * md.center;
      shapeI += md.I;
    }
  // The floor keeps a zero or negative mass setting from reaching the divisions and Box2D.
  float mass = std::max(rb.mass_, 1e-6f);
  b2Vec2 c = shapeMass > 0 ? (1.0f / shapeMass) * weighted : b2Vec2(0, 0);
  float inertia;  // about the centre of mass, Box2D units
  if (rb.inertia_ > 0) {
    inertia = rb.inertia_ * kPhysicsPerWorldSq;
  } else if (shapeMass > 0) {
    // Moves the inertia from the body origin to the centre of mass, then scales it to the set
    // mass. Shapes of mass 4 centred at (3, 0) with inertia 40 give 40 - 4 * 9 = 4; for a body of
    // mass 2 that becomes 2.
    inertia = (shapeI - shapeMass * b2Dot(c, c)) * (mass / shapeMass);
  } else {
    // No solid shape: turn like a one-unit square.
    float side = toPhysics(1);
    inertia = mass * side * side / 6;
  }
  b2MassData md;
  md.mass = mass;
  md.center = c;
  // Box2D expects inertia about the body origin, so the offset is added back with the final mass:
  // 2 + 2 * 9 = 20 in the example above.
  md.I = inertia + mass * b2Dot(c, c);
  h.body->SetMassData(&md);
}

void Physics2D::Impl::teleportToTransform(Host& h) {
  GameObject& o = *h.object;
  h.body->SetTransform(physics2d_detail::toB2(o.position().xy()),
                       physics2d_detail::bodyAngleFor(o, h.body->GetAngle()));
  if (h.body->GetType() != b2_staticBody) h.body->SetAwake(true);
  if (h.body->GetType() == b2_staticBody) nonDynamicChanged = true;
  // A moved body (a static one too) must not leave sleeping bodies resting on nothing,
  // nor land on sleeping ones unseen.
  for (b2ContactEdge* e = h.body->GetContactList(); e; e = e->next)
    if (e->other->GetType() == b2_dynamicBody) e->other->SetAwake(true);
  for (b2Fixture* f = h.body->GetFixtureList(); f; f = f->GetNext()) wakeSleepersUnder(*f);
  rememberPose(h);
}

void Physics2D::Impl::wakeSleepersUnder(const b2Fixture& fixture) {
  // Box2D updates no contact between a static body and a sleeping one.
  struct WakeSleepers final : b2QueryCallback {
    const b2Body* self = nullptr;
    bool ReportFixture(b2Fixture* f) override {
      b2Body* b = f->GetBody();
      if (b != self && b->GetType() == b2_dynamicBody && !b->IsAwake()) b->SetAwake(true);
      return true;
    }
  } wake;
  wake.self = fixture.GetBody();
  // Only a step puts bodies to sleep: whether any sleeps is looked up once after each
  // (none does in a scene just loaded, which builds all its fixtures at once).
  if (!sleepersKnown) {
    sleepersKnown = true;
    anyAsleep = false;
    for (const b2Body* b = b2.GetBodyList(); b && !anyAsleep; b = b->GetNext())
      anyAsleep = b->GetType() == b2_dynamicBody && !b->IsAwake();
  }
  if (!anyAsleep) return;
  for (int c = 0; c < fixture.GetShape()->GetChildCount(); ++c) b2.QueryAABB(&wake, fixture.GetAABB(c));
}

void Physics2D::Impl::syncTransforms() {
  // Which body a collider shapes changes only when a body comes or goes above it or an
  // object above it changes parent: those colliders are looked up, not every one.
  for (std::size_t i = 0; i < hostChecks.size(); ++i) {
    ColliderState* s = hostChecks[i];
    if (!s) continue;  // gone since
    s->hostCheckAt = SIZE_MAX;
    Host* want = resolveHost(*s->collider);
    if (want == s->host) continue;
    detach(*s);
    attach(*s, want);
  }
  hostChecks.clear();
  for (std::size_t i = 0; i < hosts.size(); ++i) {
    Host& h = *hosts[i];
    if (h.object->transformStamp() != h.syncedStamp) teleportToTransform(h);
  }
  // Colliders whose object moved relative to its body or changed scale.
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    ColliderState& s = *colliders[i];
    GameObject& o = s.collider->gameObject();
    if (o.transformStamp() == s.seenStamp && !s.shapeDirty) continue;
    s.seenStamp = o.transformStamp();
    if (s.shapeDirty) {
      rebuildShapes(s);
      continue;
    }
    physics2d_detail::LocalFrame now = frameOf(s);
    if (now.nearlyEquals(s.frame)) continue;
    // Turned or moved within its body at the same scale: the pieces are carried along.
    if (!replaceShapes(s, now)) rebuildShapes(s);
  }
}

void Physics2D::Impl::writePose(Host& h) {
  GameObject& o = *h.object;
  b2Vec2 p = h.body->GetPosition();
  float a = h.body->GetAngle();
  Quat q = o.rotation();
  Quat nq;
  if (std::fabs(q.x) < 1e-6f && std::fabs(q.y) < 1e-6f) {
    // A plain z rotation is set from the body's angle outright, so no rounding error builds up
    // from step to step.
    nq = Quat::zRotation(a * kRadToDeg);
  } else {
    // Tilted or mirrored objects keep their tilt; physics turns them about world z.
    nq = (Quat::zRotation((a - h.syncedAngle) * kRadToDeg) * q).normalized();
  }
  o.setPoseFromPhysics({toWorld(p.x), toWorld(p.y), o.position().z}, nq);
  // Takes the stamp after the write, or the next syncTransforms() would treat physics' own move as
  // an outside one and teleport the body.
  rememberPose(h);
}

void Physics2D::Impl::writeBack() {
  parented.clear();
  for (auto& owned : hosts) {
    Host& h = *owned;
    if (!h.rigidbody || h.body->GetType() == b2_staticBody) continue;
    b2Vec2 p = h.body->GetPosition();
    // Exact comparison works because the remembered values were read from the body itself, without
    // unit conversion.
    if (p.x == h.syncedPosition.x && p.y == h.syncedPosition.y &&
        h.body->GetAngle() == h.syncedAngle)
      continue;  // at rest: the transform already agrees (or a parent moves it)
    // Bodies without a parent depend on no other pose and are written at once; the rest wait until
    // those are done.
    if (h.object->parent()) {
      parented.push_back(&h);
      continue;
    }
    writePose(h);
  }
  if (parented.empty()) return;
  // Parents first, so a child's local pose is taken against its parent's new pose.
  std::stable_sort(parented.begin(), parented.end(), [](const Host* a, const Host* b) {
    return depthOf(a->object) < depthOf(b->object);
  });
  for (Host* h : parented) writePose(*h);
}

}  // namespace engine
