// Which Bullet object each collider belongs to, shapes from settings and scale, and
// keeping bodies and transforms in step.
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/physics3d/detail3d.h"

namespace engine {

using physics3d_detail::Collider3DState;
using physics3d_detail::Host3D;

namespace physics3d_detail {

btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
// btScalar is a double when Bullet is built in double precision, so each component is narrowed
// explicitly; braces would reject an implicit narrowing.
Vec3 fromBt(const btVector3& v) {
  return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat fromBt(const btQuaternion& q) {
  return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
          static_cast<float>(q.w())};
}

}  // namespace physics3d_detail

namespace {

using physics3d_detail::fromBt;
using physics3d_detail::toBt;

// Rotation and position only. Bullet poses carry no scale, so an object's scale goes into the
// shape's size and the offset of its centre instead.
btTransform poseOf(const GameObject& o) {
  return btTransform(toBt(o.rotation()), toBt(o.position()));
}

// Shapes need positive sizes, so a mirrored object counts as its unmirrored size: (-2, 1, 1) gives
// (2, 1, 1).
Vec3 absScale(Vec3 s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }

// The collider's shape at its object's world scale, centred on the collider's centre.
std::unique_ptr<btCollisionShape> shapeFor(const Collider& c, Vec3 scale) {
  if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
    // Bullet takes half extents: a size of 2 at scale 3 gives 3. The floor on each axis keeps a
    // box flattened to zero from losing its thickness altogether.
    Vec3 h = Vec3::scaled(box->size(), scale) * 0.5f;
    const float tiny = 1e-4f;
    return std::make_unique<btBoxShape>(
        btVector3(std::max(h.x, tiny), std::max(h.y, tiny), std::max(h.z, tiny)));
  }
  if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
    // Bullet's sphere cannot become an ellipsoid, so one factor serves all axes: radius 0.5 at
    // scale (1, 3, 2) gives 1.5.
    float s = std::max(scale.x, std::max(scale.y, scale.z));
    return std::make_unique<btSphereShape>(std::max(sphere->radius() * s, 1e-4f));
  }
  // Any other kind of collider gets a shape that touches nothing, so callers never have to handle
  // null.
  return std::make_unique<btEmptyShape>();
}

// The collider's shape pose (object pose plus scaled centre) in its host's frame.
btTransform poseInHost(const Host3D& h, const Collider& c) {
  const GameObject& o = c.gameObject();
  // Undoing the host object's pose leaves the collider's pose relative to it. The centre is then
  // scaled by the collider's own object and turned by the relative rotation. With no rotation, an
  // object 3 units along x from its host, at scale 2 with centre (1, 0, 0), ends up at x = 5.
  btTransform local = poseOf(*h.object).inverse() * poseOf(o);
  Vec3 centre = Vec3::scaled(c.center(), o.lossyScale());
  local.setOrigin(local.getOrigin() + local.getBasis() * toBt(centre));
  return local;
}

// The position tolerance grows with distance from the host's origin, as float error does: 1e-5 up
// to 1 unit away, 0.01 at 1000 units. Rotation is compared row by row with the fixed tolerance.
bool nearlySame(const btTransform& a, const btTransform& b) {
  const btScalar tol = 1e-5f;
  if ((a.getOrigin() - b.getOrigin()).length() > tol * std::max<btScalar>(1, a.getOrigin().length()))
    return false;
  for (int r = 0; r < 3; ++r)
    if ((a.getBasis()[r] - b.getBasis()[r]).length() > tol) return false;
  return true;
}

bool nearlyIdentity(const btTransform& t) {
  // A quaternion and its negative are the same rotation, so w near -1 counts as unturned just as w
  // near 1 does.
  return t.getOrigin().length2() < 1e-12 &&
         std::fabs(std::fabs(static_cast<float>(t.getRotation().w())) - 1) < 1e-7f;
}

}  // namespace

// The new body has the empty shape and is not yet in Bullet's world. topologyDirty makes the next
// syncTransforms move the colliders at or below its object over to it, and attaching one adds the
// body to the world. resolveHost finds the body only through rb.host_, which is not set here.
Host3D* Physics3D::Impl::addBodyHost(Rigidbody& rb) {
  auto owned = std::make_unique<Host3D>();
  Host3D* h = owned.get();
  h->rigidbody = &rb;
  h->object = &rb.gameObject();
  btRigidBody::btRigidBodyConstructionInfo info(rb.mass_, nullptr, &h->empty);
  h->body = std::make_unique<btRigidBody>(info);
  h->body->setUserPointer(h);
  h->body->setWorldTransform(poseOf(*h->object));
  h->body->setInterpolationWorldTransform(h->body->getWorldTransform());
  h->index = hosts.size();
  hosts.push_back(std::move(owned));
  applyBodySettings(*h);
  h->body->setLinearVelocity(toBt(rb.pendingVelocity_));
  // Rigidbody keeps angular velocity in degrees per second and Bullet works in radians: 180
  // becomes about 3.14.
  h->body->setAngularVelocity(toBt(rb.pendingAngularVelocity_ * kDegToRad));
  // Recording the stamp and pose marks body and object as in step, so syncTransforms does not
  // teleport the body and writeBack leaves the object alone until the body moves.
  h->syncedStamp = h->object->transformStamp();
  h->synced = h->body->getWorldTransform();
  // Pushes asked for while it had no body wait for the next step; later ones join them.
  h->keptPushes = rb.kept_.any;
  topologyDirty = true;
  return h;
}

void Physics3D::Impl::removeBodyHost(Rigidbody& rb) {
  Host3D* h = rb.host_;
  if (!h) return;
  // The velocities go back to the Rigidbody before the body is destroyed, so addBodyHost can start
  // a later body with them.
  rb.pendingVelocity_ = fromBt(h->body->getLinearVelocity());
  rb.pendingAngularVelocity_ = fromBt(h->body->getAngularVelocity()) * kRadToDeg;
  // Loops over a copy because detach erases from h->colliders. Each detach also rebuilds the host,
  // which puts a Rigidbody's body back into the world, so removeFromWorld has to come after this
  // loop.
  for (Collider3DState* s : std::vector<Collider3DState*>(h->colliders)) detach(*s);
  rb.host_ = nullptr;
  removeFromWorld(*h);
  // The last host fills the gap and takes over its index, and the removed one is destroyed.
  // Removing B from A, B, C, D leaves A, D, C with D at index 1. Pointers to the other hosts stay
  // valid because only the owning pointers move.
  std::size_t i = h->index;
  if (i + 1 != hosts.size()) {
    hosts[i] = std::move(hosts.back());
    hosts[i]->index = i;
  }
  hosts.pop_back();
  topologyDirty = true;
}

// Colliders on one object without a body share one static host. It enters the world when attach
// gives it a shape, and releaseHostIfUnused drops it after its last collider leaves.
Host3D* Physics3D::Impl::staticHostFor(GameObject& o) {
  if (auto it = staticHosts.find(&o); it != staticHosts.end()) return it->second;
  auto owned = std::make_unique<Host3D>();
  Host3D* h = owned.get();
  h->object = &o;
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &h->empty);
  h->body = std::make_unique<btRigidBody>(info);
  h->body->setUserPointer(h);
  h->body->setWorldTransform(poseOf(o));
  h->syncedStamp = o.transformStamp();
  h->synced = h->body->getWorldTransform();
  h->index = hosts.size();
  hosts.push_back(std::move(owned));
  staticHosts[&o] = h;
  return h;
}

void Physics3D::Impl::releaseHostIfUnused(Host3D* h) {
  // Hosts of a Rigidbody stay even without colliders; removeBodyHost ends them. Past this check h
  // is destroyed, so callers must not use it afterwards.
  if (!h || h->rigidbody || !h->colliders.empty()) return;
  removeFromWorld(*h);
  staticHosts.erase(h->object);
  std::size_t i = h->index;
  if (i + 1 != hosts.size()) {
    hosts[i] = std::move(hosts.back());
    hosts[i]->index = i;
  }
  hosts.pop_back();
}

// Walks from the collider's own object up through its parents, so the nearest active body wins.
// Without one this may create a static host, which the caller should attach to at once.
Host3D* Physics3D::Impl::resolveHost(Collider& c) {
  for (GameObject* o = &c.gameObject(); o; o = o->parent())
    for (Rigidbody* rb : o->getComponents<Rigidbody>())
      if (rb->host_ && rb->isActiveAndEnabled()) return rb->host_;
  return staticHostFor(c.gameObject());
}

void Physics3D::Impl::addCollider(Collider& c) {
  auto owned = std::make_unique<Collider3DState>();
  Collider3DState* s = owned.get();
  s->collider = &c;
  // Ids count up instead of being reused, so a contact event still waiting for a removed collider
  // finds nothing in colliderById rather than a newer collider.
  s->id = nextColliderId++;
  s->index = colliders.size();
  colliders.push_back(std::move(owned));
  colliderById[s->id] = s;
  c.state_ = s;
  if (c.isTrigger())
    rebuildTrigger(*s);
  else
    attach(*s, resolveHost(c));
}

void Physics3D::Impl::removeCollider(Collider& c) {
  Collider3DState* s = c.state_;
  if (!s) return;
  detach(*s);
  if (s->trigger) dynamics().removeCollisionObject(s->trigger.get());
  s->trigger.reset();
  colliderById.erase(s->id);
  // A pair's key holds one id in its upper 32 bits and the other in its lower 32, so both halves
  // are checked.
  std::erase_if(touching, [id = s->id](const Touch& t) {
    std::uint64_t k = t.key;
    return static_cast<std::uint32_t>(k >> 32) == id || static_cast<std::uint32_t>(k) == id;
  });
  // Erasing shifts the later pairs, so the places stored in touchingIndex no longer match;
  // findContacts rebuilds it before using it.
  touchingIndexStale = true;
  c.state_ = nullptr;
  std::size_t i = s->index;
  if (i + 1 != colliders.size()) {
    colliders[i] = std::move(colliders.back());
    colliders[i]->index = i;
  }
  colliders.pop_back();
}

// Expects a collider that is on no host: an earlier host would keep its pointer in its list.
void Physics3D::Impl::attach(Collider3DState& s, Host3D* h) {
  s.host = h;
  h->colliders.push_back(&s);
  rebuildHostShape(*h);
}

void Physics3D::Impl::detach(Collider3DState& s) {
  Host3D* old = s.host;
  if (!old) return;
  auto& list = old->colliders;
  list.erase(std::remove(list.begin(), list.end(), &s), list.end());
  s.host = nullptr;
  // The old body may still point at this collider's shape, directly or through its compound, so it
  // gets a new shape before this one is freed.
  rebuildHostShape(*old);
  s.shape.reset();
  s.childIndex = -1;
  releaseHostIfUnused(old);
}

void Physics3D::Impl::rebuildHostShape(Host3D& h) {
  // Bullet caches pair algorithms by shape type: take the object out while its shape
  // changes and put it back after.
  removeFromWorld(h);
  // From here until setCollisionShape the body may point at a shape that is already gone, so
  // nothing in between may use the body's shape.
  h.compound.reset();
  std::vector<std::pair<Collider3DState*, btTransform>> parts;
  for (Collider3DState* s : h.colliders) {
    const GameObject& o = s->collider->gameObject();
    // The scale, stamp and local pose used for this build are kept so that syncTransforms can tell
    // whether a later change calls for another one.
    s->builtScale = absScale(o.lossyScale());
    s->seenStamp = o.transformStamp();
    s->shape = shapeFor(*s->collider, s->builtScale);
    s->builtLocal = poseInHost(h, *s->collider);
    parts.emplace_back(s, s->builtLocal);
  }
  btCollisionShape* shape = &h.empty;
  // A lone collider sitting exactly at the body's origin needs no compound. colliderAt relies on
  // this: without a compound it returns the host's first collider.
  if (parts.size() == 1 && nearlyIdentity(parts[0].second)) {
    shape = parts[0].first->shape.get();
    parts[0].first->childIndex = -1;
  } else if (!parts.empty()) {
    h.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
    for (std::size_t i = 0; i < parts.size(); ++i) {
      h.compound->addChildShape(parts[i].second, parts[i].first->shape.get());
      // Matches the order in which children were added, which is the index Bullet reports in a
      // contact point and colliderAt looks up.
      parts[i].first->childIndex = static_cast<int>(i);
    }
    shape = h.compound.get();
  }
  h.body->setCollisionShape(shape);
  if (!h.colliders.empty()) {
    // Friction and bounciness belong to the whole body, so the collider attached first decides:
    // with 0.6 first and 0.1 second, the body has 0.6.
    const Collider& first = *h.colliders.front()->collider;
    h.body->setFriction(first.friction());
    h.body->setRestitution(first.bounciness());
  }
  // Runs after the new shape is set because a dynamic body's inertia is calculated from it.
  applyBodySettings(h);
  if (h.rigidbody || !h.colliders.empty()) addToWorld(h);
}

void Physics3D::Impl::applyKeptPushes(Rigidbody& rb) {
  // The pushes are taken out before the check, so those kept for a missing or kinematic body are
  // dropped rather than applied later.
  Rigidbody::KeptPushes k = std::exchange(rb.kept_, {});
  if (!rb.host_ || rb.isKinematic_) return;
  btRigidBody& b = *rb.host_->body;
  b.activate(true);
  b.applyCentralForce(toBt(k.force));
  b.applyTorque(toBt(k.torque));
  b.applyCentralImpulse(toBt(k.impulse));
  b.applyTorqueImpulse(toBt(k.torqueImpulse));
}

void Physics3D::Impl::applyBodySettings(Host3D& h) {
  btRigidBody& b = *h.body;
  if (!h.rigidbody) {
    b.setMassProps(0, btVector3(0, 0, 0));
    b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
    return;
  }
  const Rigidbody& rb = *h.rigidbody;
  int flags = b.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (rb.isKinematic_) {
    b.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    b.setMassProps(0, btVector3(0, 0, 0));
    b.setActivationState(DISABLE_DEACTIVATION);
  } else {
    b.setCollisionFlags(flags);
    // Bullet treats a mass of zero as immovable, so a dynamic body keeps at least a tiny one.
    float mass = std::max(rb.mass_, 1e-6f);
    btVector3 inertia(0, 0, 0);
    btCollisionShape* shape = b.getCollisionShape();
    if (shape == &h.empty) {
      // A cube of side 1 has inertia m(1 + 1)/12 = m/6 about each axis, so 3 kg gives 0.5.
      inertia = btVector3(1, 1, 1) * (mass / 6);  // turn like a unit cube
    } else {
      shape->calculateLocalInertia(mass, inertia);
    }
    b.setMassProps(mass, inertia);
    // setActivationState does not leave DISABLE_DEACTIVATION, so a body that stops being kinematic
    // has to be forced out of it or it would never sleep.
    if (b.getActivationState() == DISABLE_DEACTIVATION) b.forceActivationState(ACTIVE_TAG);
  }
  // setMassProps stores inertia in the body's own axes; this derives the world-space tensor from
  // it and the current rotation.
  b.updateInertiaTensor();
  b.setDamping(rb.drag_, rb.angularDrag_);
  if (rb.useGravity_ && !rb.isKinematic_) {
    b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(gravity);
  } else {
    b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(btVector3(0, 0, 0));
  }
  b.activate(true);
}

void Physics3D::Impl::addToWorld(Host3D& h) {
  if (h.inWorld) return;
  using namespace physics3d_detail;
  int group, mask;
  // Bullet pairs two objects only if each one's group is in the other's mask. A static body
  // therefore never meets static or kinematic bodies, nor triggers without a body, while a dynamic
  // body meets all of these.
  if (!h.rigidbody) {
    group = kStaticGroup;
    mask = kDynamicGroup | kBodyTriggerGroup;
  } else if (h.rigidbody->isKinematic_) {
    group = kKinematicGroup;
    mask = kDynamicGroup | kTriggerGroup | kBodyTriggerGroup;
  } else {
    group = kDynamicGroup;
    mask = btBroadphaseProxy::AllFilter;
  }
  dynamics().addRigidBody(h.body.get(), group, mask);
  // addRigidBody sets world gravity on dynamic bodies; the setting decides.
  if (h.rigidbody && (!h.rigidbody->useGravity_ || h.rigidbody->isKinematic_))
    h.body->setGravity(btVector3(0, 0, 0));
  h.inWorld = true;
}

void Physics3D::Impl::removeFromWorld(Host3D& h) {
  // Besides making repeated calls harmless, this keeps a host that never joined from creating
  // Bullet's world through dynamics().
  if (!h.inWorld) return;
  dynamics().removeRigidBody(h.body.get());
  h.inWorld = false;
}

void Physics3D::Impl::rebuildTrigger(Collider3DState& s) {
  // Bullet's world holds plain pointers to the trigger and its shape, so the old object leaves it
  // before either is replaced.
  if (s.trigger) dynamics().removeCollisionObject(s.trigger.get());
  const GameObject& o = s.collider->gameObject();
  s.builtScale = absScale(o.lossyScale());
  s.seenStamp = o.transformStamp();
  s.shape = shapeFor(*s.collider, s.builtScale);
  s.trigger = std::make_unique<btCollisionObject>();
  s.trigger->setCollisionShape(s.shape.get());
  // No contact response lets the trigger report overlaps without pushing. colliderAt also reads
  // this flag to know that the user pointer is a Collider3DState and not a Host3D.
  s.trigger->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                               btCollisionObject::CF_KINEMATIC_OBJECT);
  s.trigger->setActivationState(DISABLE_DEACTIVATION);
  s.trigger->setUserPointer(&s);
  // Placed before it joins the world, so its first broadphase box is already in the right spot.
  placeTrigger(s);
  // A trigger riding on a body also meets static colliders and static triggers.
  Rigidbody* rb = s.collider->attachedRigidbody();
  s.triggerBody = rb;
  using namespace physics3d_detail;
  int mask = kDynamicGroup | kKinematicGroup | kBodyTriggerGroup;
  if (rb) mask |= kStaticGroup | kTriggerGroup;
  // A trigger lying inside its own body would otherwise touch it at every step.
  if (rb && rb->host_) s.trigger->setIgnoreCollisionCheck(rb->host_->body.get(), true);
  dynamics().addCollisionObject(s.trigger.get(), rb ? kBodyTriggerGroup : kTriggerGroup, mask);
  s.isTriggerBuilt = true;
}

void Physics3D::Impl::placeTrigger(Collider3DState& s) {
  const GameObject& o = s.collider->gameObject();
  btTransform t = poseOf(o);
  Vec3 c = Vec3::scaled(s.collider->center(), o.lossyScale());
  t.setOrigin(t.getOrigin() + t.getBasis() * toBt(c));
  s.trigger->setWorldTransform(t);
  s.trigger->setInterpolationWorldTransform(t);
}

void Physics3D::Impl::teleportToTransform(Host3D& h) {
  btTransform t = poseOf(*h.object);
  h.body->setWorldTransform(t);
  // Bullet derives a kinematic body's velocity from the gap between these two transforms, so
  // setting both keeps a teleport from looking like a very fast move. A dynamic body keeps the
  // velocity it had.
  h.body->setInterpolationWorldTransform(t);
  if (h.rigidbody && !h.rigidbody->isKinematic_) h.body->activate(true);
  if (h.inWorld) dynamics().updateSingleAabb(h.body.get());
  // Bodies asleep on a moved collider must not stay resting on nothing.
  for (int i = 0, n = manifoldCount(); i < n; ++i) {
    btPersistentManifold* m = manifold(i);
    // The body can be on either side of a manifold; null means the manifold does not involve it.
    const btCollisionObject* other = m->getBody0() == h.body.get()   ? m->getBody1()
                                     : m->getBody1() == h.body.get() ? m->getBody0()
                                                                     : nullptr;
    if (other && !other->isStaticOrKinematicObject())
      const_cast<btCollisionObject*>(other)->activate(true);
  }
  h.syncedStamp = h.object->transformStamp();
  h.synced = t;
}

void Physics3D::Impl::syncTransforms() {
  // Which body a collider belongs to changes only when a body comes or goes or an
  // object changes parent: looked up then, not on every move.
  if (GameObject::lastParentChange() != seenParentChange) {
    seenParentChange = GameObject::lastParentChange();
    topologyDirty = true;
  }
  bool reshaped = topologyDirty;
  if (topologyDirty) {
    topologyDirty = false;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
      Collider3DState& s = *colliders[i];
      if (s.collider->isTrigger()) {
        rebuildTrigger(s);  // its body (for filtering) may have changed
        continue;
      }
      Host3D* want = resolveHost(*s.collider);
      if (want == s.host) continue;
      // Detaching may destroy the old static host, but want is a different host and stays valid
      // even if its slot in hosts changes.
      detach(s);
      attach(s, want);
    }
  }
  // When no transform in the scene changed since the last look, bodies and the solid
  // colliders on them stay as they are; only triggers (which follow bodies that physics
  // moved) and colliders still without a body are looked at.
  std::uint64_t changes = GameObject::lastStampChange();
  bool anyMoved = reshaped || changes != syncedChanges;
  syncedChanges = changes;
  if (anyMoved)
    for (std::size_t i = 0; i < hosts.size(); ++i) {
      Host3D& h = *hosts[i];
      // writePose records the stamp it causes, so only a change made outside physics differs here
      // and moves the body.
      if (h.object->transformStamp() != h.syncedStamp) teleportToTransform(h);
    }
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    Collider3DState& s = *colliders[i];
    if (!anyMoved && s.host && !s.trigger) continue;
    const GameObject& o = s.collider->gameObject();
    if (s.collider->isTrigger()) {
      // Re-parented onto or off a body, it was rebuilt above and filters its pairs anew.
      if (!s.isTriggerBuilt || absScale(o.lossyScale()) != s.builtScale) {
        rebuildTrigger(s);
      } else {
        placeTrigger(s);  // it may ride on a body whose pose was written back
        s.seenStamp = o.transformStamp();
      }
      continue;
    }
    if (s.host && o.transformStamp() == s.seenStamp) continue;
    if (!s.host) {
      attach(s, resolveHost(*s.collider));
      continue;
    }
    s.seenStamp = o.transformStamp();
    // A body's pose written back moves its children's stamps too: reshape only when the
    // collider moved within its body or changed scale.
    bool own = &o == s.host->object;
    if (absScale(o.lossyScale()) == s.builtScale &&
        (own || nearlySame(poseInHost(*s.host, *s.collider), s.builtLocal)))
      continue;
    // This refreshes the stamps of all colliders on the host, so the others that moved are skipped
    // when the loop reaches them and the host is rebuilt once.
    rebuildHostShape(*s.host);
  }
}

void Physics3D::Impl::writePose(Host3D& h) {
  const btTransform& t = h.body->getWorldTransform();
  h.object->setPoseFromPhysics(fromBt(t.getOrigin()), fromBt(t.getRotation()).normalized());
  // Read after the pose is set, since setting it can change the stamp; an older value would make
  // the next syncTransforms teleport the body.
  h.syncedStamp = h.object->transformStamp();
  h.synced = t;
}

void Physics3D::Impl::writeBack() {
  std::vector<Host3D*> parented;
  for (auto& owned : hosts) {
    Host3D& h = *owned;
    if (h.body->isStaticOrKinematicObject()) continue;
    const btTransform& t = h.body->getWorldTransform();
    // An exact comparison is enough, as synced is a copy of the body's own transform: a body at
    // rest leaves its object untouched.
    if (t.getOrigin() == h.synced.getOrigin() && t.getBasis() == h.synced.getBasis()) continue;
    if (h.object->parent()) {
      parented.push_back(&h);
      continue;
    }
    writePose(h);
  }
  auto depth = [](const GameObject* o) {
    int d = 0;
    for (o = o->parent(); o; o = o->parent()) ++d;
    return d;
  };
  // Moving a parent carries its children along, so a child written first would be shifted off its
  // simulated pose. Objects without a parent were written above; the rest follow from the
  // shallowest to the deepest.
  std::stable_sort(parented.begin(), parented.end(),
                   [&](Host3D* a, Host3D* b) { return depth(a->object) < depth(b->object); });
  for (Host3D* h : parented) writePose(*h);
}

}  // namespace engine
