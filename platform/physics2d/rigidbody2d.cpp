/*
 * Connects a component's settings and motion calls to a Box2D body, converting world units and
 * degrees to Box2D units and radians on the way. Without a host, settings and velocities stay in
 * the component's fields, poses go to the object's transform and pushes add up in pushes_. With a
 * host, state calls go to the body, and changed settings are sent through applySettings. Kept
 * pushes can outlast the arrival of a host, and while they do, new ones join them. host_ and body_
 * are set and cleared together, so a test of host_ covers both.
 */
#include "platform/physics2d/rigidbody2d.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/physics2d/detail2d.h"
#include "platform/physics2d/units2d.h"

namespace engine {

using physics2d_detail::fromB2;
using physics2d_detail::toB2;
using namespace units2d;

namespace {
// The z part of the cross product: for an arm a and a force b it is the torque, counter-clockwise
// positive. (1, 0) and (0, 2) give 2.
float cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

Rigidbody2D::~Rigidbody2D() = default;

Physics2D* Rigidbody2D::physics() const { return physics_; }

void Rigidbody2D::onEnable() {
  // A second call keeps the existing host. If the world has no physics system, host_ stays null
  // and the component goes on working from its fields.
  if (host_) return;
  physics_ = Physics2D::of(world());
  if (physics_) host_ = physics_->impl().addBodyHost(*this);
  body_ = host_ ? host_->body : nullptr;
}

void Rigidbody2D::onDisable() {
  // The host is removed before the pointers are cleared; from then on, reads fall back to the
  // transform and the pending fields.
  if (host_ && physics_) physics_->impl().removeBodyHost(*this);
  host_ = nullptr;
  body_ = nullptr;
}

void Rigidbody2D::applySettings() {
  if (!host_) return;
  b2Body* b = body_;
  b->SetLinearDamping(linearDrag_);
  b->SetAngularDamping(angularDrag_);
  b->SetGravityScale(gravityScale_);
  b->SetFixedRotation(fixedRotation_);
  // This must follow SetFixedRotation, which makes Box2D recompute the mass from the fixtures'
  // densities and would overwrite the configured mass.
  physics_->impl().updateMass(*host_);
  // A sleeping body is not simulated, so a new gravity scale would otherwise show no effect until
  // something touched it.
  b->SetAwake(true);
}

void Rigidbody2D::setBodyType(BodyType2D t) {
  if (t == bodyType_) return;
  bodyType_ = t;
  if (!host_) return;
  b2Body* b = body_;
  b->SetType(physics2d_detail::toB2Type(t));
  // SetType drops the body's contacts, and Box2D finds them again only after the next
  // step: pairs that never stopped touching would end and begin again. A body enabled
  // anew has its contacts found at the start of the next step instead.
  b->SetEnabled(false);
  b->SetEnabled(true);
  physics_->impl().nonDynamicChanged = true;
  // SetType also recomputes the mass data, so the configured values are put back.
  applySettings();
}
void Rigidbody2D::setMass(float kg) {
  mass_ = kg;
  applySettings();
}
void Rigidbody2D::setGravityScale(float s) {
  gravityScale_ = s;
  applySettings();
}
void Rigidbody2D::setLinearDrag(float d) {
  linearDrag_ = d;
  applySettings();
}
void Rigidbody2D::setAngularDrag(float d) {
  angularDrag_ = d;
  applySettings();
}
void Rigidbody2D::setFixedRotation(bool f) {
  fixedRotation_ = f;
  applySettings();
}
void Rigidbody2D::setInertia(float i) {
  inertia_ = i;
  applySettings();
}

Vec2 Rigidbody2D::position() const {
  return host_ ? fromB2(body_->GetPosition()) : gameObject().position().xy();
}

void Rigidbody2D::setPosition(Vec2 p) {
  GameObject& o = gameObject();
  if (!host_) {
    o.setPosition({p, o.position().z});
    return;
  }
  body_->SetTransform(toB2(p), body_->GetAngle());
  body_->SetAwake(true);
  // A teleport cancels a waiting movePosition, which would otherwise pull the body to the old
  // target in the next step. A waiting turn is left alone.
  host_->hasMove = false;
  physics_->impl().writePose(*host_);
}

float Rigidbody2D::rotation() const {
  return host_ ? body_->GetAngle() * kRadToDeg : gameObject().zRotation();
}

void Rigidbody2D::setRotation(float degrees) {
  GameObject& o = gameObject();
  if (!host_) {
    o.setZRotation(degrees);
    return;
  }
  body_->SetTransform(body_->GetPosition(), degrees * kDegToRad);
  body_->SetAwake(true);
  host_->hasTurn = false;
  physics_->impl().writePose(*host_);
}

Vec2 Rigidbody2D::velocity() const {
  Vec2 v = host_ ? fromB2(body_->GetLinearVelocity()) : pendingVelocity_;
  // A kept impulse already counts, as it would have once applied; the mass setting alone
  // decides its effect on the speed.
  if (pushes_.any && bodyType_ == BodyType2D::Dynamic)
    v += (pushes_.impulse + pushes_.impulseAtPoints) / std::max(mass_, 1e-6f);
  return v;
}

void Rigidbody2D::setVelocity(Vec2 v) {
  if (pushes_.any) {
    // The linear part of a kept impulse at a point goes; its turn stays, taken about
    // where the centre of mass is now.
    PendingPushes& k = pushes_;
    // Must run before the sum is cleared. An impulse (0, 3) at (5, 0) has moment 15; about a
    // centre at (2, 0) that leaves 15 - 6 = 9, the same as arm 3 times 3.
    k.angularImpulse += k.impulseMoment - cross2(worldCenterOfMass(), k.impulseAtPoints);
    k.impulse = k.impulseAtPoints = {};
    k.impulseMoment = 0;
  }
  if (!host_) {
    pendingVelocity_ = v;
    return;
  }
  body_->SetLinearVelocity(toB2(v));
}

float Rigidbody2D::angularVelocity() const {
  return host_ ? body_->GetAngularVelocity() * kRadToDeg : pendingAngularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  if (pushes_.any) {
    // Kept impulses at points keep only their push.
    PendingPushes& k = pushes_;
    k.impulse += k.impulseAtPoints;
    k.impulseAtPoints = {};
    k.impulseMoment = k.angularImpulse = 0;
  }
  if (!host_) {
    pendingAngularVelocity_ = degreesPerSecond;
    return;
  }
  body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

Vec2 Rigidbody2D::right() const {
  float a = rotation() * kDegToRad;
  return {std::cos(a), std::sin(a)};
}

// A quarter turn from right(): at 90 degrees right is (0, 1) and up is (-1, 0).
Vec2 Rigidbody2D::up() const {
  float a = rotation() * kDegToRad;
  return {-std::sin(a), std::cos(a)};
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
  return host_ ? fromB2(body_->GetWorldCenter()) : position();
}

bool Rigidbody2D::isAwake() const { return host_ && body_->IsAwake(); }

void Rigidbody2D::wakeUp() {
  if (host_) body_->SetAwake(true);
}

void Rigidbody2D::movePosition(Vec2 p) {
  // With no step to sweep it, or a static body that steps do not move, the object is placed at
  // once. Otherwise only the target is recorded, so a later call replaces it.
  if (!host_ || bodyType_ == BodyType2D::Static) {
    setPosition(p);
    return;
  }
  host_->hasMove = true;
  host_->moveTarget = toB2(p);
}

void Rigidbody2D::moveRotation(float degrees) {
  if (!host_ || bodyType_ == BodyType2D::Static) {
    setRotation(degrees);
    return;
  }
  host_->hasTurn = true;
  host_->turnTarget = degrees * kDegToRad;
}

void Rigidbody2D::keepPush(Vec2 force, const Vec2* point, ForceMode2D mode) {
  PendingPushes& k = pushes_;
  bool impulse = mode == ForceMode2D::Impulse;
  // The moment is taken about the world origin because the centre of mass may not be known yet. A
  // null point means a push through the centre, which has no moment.
  if (point) {
    (impulse ? k.impulseAtPoints : k.forceAtPoints) += force;
    (impulse ? k.impulseMoment : k.forceMoment) += cross2(*point, force);
  } else {
    (impulse ? k.impulse : k.force) += force;
  }
  k.any = true;
  if (host_) physics_->impl().keepPushesOf(*this);
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
  // Even with a host, a push joins those still waiting, so it does not overtake them.
  if (!host_ || pushes_.any) {
    keepPush(force, nullptr, mode);
    return;
  }
  b2Vec2 f = toB2(force);  // kg·u/s² scale with length
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulseToCenter(f, true);
  else
    body_->ApplyForceToCenter(f, true);
}

void Rigidbody2D::addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  if (!host_ || pushes_.any) {
    keepPush(force, &worldPoint, mode);
    return;
  }
  b2Vec2 f = toB2(force);
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulse(f, toB2(worldPoint), true);
  else
    body_->ApplyForce(f, toB2(worldPoint), true);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
  if (!host_ || pushes_.any) {
    (mode == ForceMode2D::Impulse ? pushes_.angularImpulse : pushes_.torque) += torque;
    pushes_.any = true;
    if (host_) physics_->impl().keepPushesOf(*this);
    return;
  }
  // Torque contains length twice, so it scales with the square of the unit ratio: a ratio of 0.1
  // would give a factor of 0.01.
  float t = torque * kPhysicsPerWorldSq;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyAngularImpulse(t, true);
  else
    body_->ApplyTorque(t, true);
}

}  // namespace engine
