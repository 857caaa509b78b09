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
float cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

Rigidbody2D::~Rigidbody2D() = default;

Physics2D* Rigidbody2D::physics() const { return physics_; }

void Rigidbody2D::onEnable() {
  if (host_) return;
  physics_ = Physics2D::of(world());
  if (physics_) host_ = physics_->impl().addBodyHost(*this);
}

void Rigidbody2D::onDisable() {
  if (host_ && physics_) physics_->impl().removeBodyHost(*this);
  host_ = nullptr;
}

void Rigidbody2D::applySettings() {
  if (!host_) return;
  b2Body* b = host_->body;
  b->SetLinearDamping(linearDrag_);
  b->SetAngularDamping(angularDrag_);
  b->SetGravityScale(gravityScale_);
  b->SetFixedRotation(fixedRotation_);
  physics_->impl().updateMass(*host_);
  b->SetAwake(true);
}

void Rigidbody2D::setBodyType(BodyType2D t) {
  if (t == bodyType_) return;
  bodyType_ = t;
  if (!host_) return;
  b2Body* b = host_->body;
  b->SetType(physics2d_detail::toB2Type(t));
  // SetType drops the body's contacts, and Box2D finds them again only after the next
  // step: pairs that never stopped touching would end and begin again. A body enabled
  // anew has its contacts found at the start of the next step instead.
  b->SetEnabled(false);
  b->SetEnabled(true);
  physics_->impl().nonDynamicChanged = true;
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
  return host_ ? fromB2(host_->body->GetPosition()) : gameObject().position().xy();
}

void Rigidbody2D::setPosition(Vec2 p) {
  GameObject& o = gameObject();
  if (!host_) {
    o.setPosition({p, o.position().z});
    return;
  }
  host_->body->SetTransform(toB2(p), host_->body->GetAngle());
  host_->body->SetAwake(true);
  host_->hasMove = false;
  physics_->impl().writePose(*host_);
}

float Rigidbody2D::rotation() const {
  return host_ ? host_->body->GetAngle() * kRadToDeg : gameObject().zRotation();
}

void Rigidbody2D::setRotation(float degrees) {
  GameObject& o = gameObject();
  if (!host_) {
    o.setZRotation(degrees);
    return;
  }
  host_->body->SetTransform(host_->body->GetPosition(), degrees * kDegToRad);
  host_->body->SetAwake(true);
  host_->hasTurn = false;
  physics_->impl().writePose(*host_);
}

Vec2 Rigidbody2D::velocity() const {
  Vec2 v = host_ ? fromB2(host_->body->GetLinearVelocity()) : pendingVelocity_;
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
    k.angularImpulse += k.impulseMoment - cross2(worldCenterOfMass(), k.impulseAtPoints);
    k.impulse = k.impulseAtPoints = {};
    k.impulseMoment = 0;
  }
  if (!host_) {
    pendingVelocity_ = v;
    return;
  }
  host_->body->SetLinearVelocity(toB2(v));
}

float Rigidbody2D::angularVelocity() const {
  return host_ ? host_->body->GetAngularVelocity() * kRadToDeg : pendingAngularVelocity_;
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
  host_->body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

Vec2 Rigidbody2D::right() const {
  float a = rotation() * kDegToRad;
  return {std::cos(a), std::sin(a)};
}

Vec2 Rigidbody2D::up() const {
  float a = rotation() * kDegToRad;
  return {-std::sin(a), std::cos(a)};
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
  return host_ ? fromB2(host_->body->GetWorldCenter()) : position();
}

bool Rigidbody2D::isAwake() const { return host_ && host_->body->IsAwake(); }

void Rigidbody2D::wakeUp() {
  if (host_) host_->body->SetAwake(true);
}

void Rigidbody2D::movePosition(Vec2 p) {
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
  if (!host_ || pushes_.any) {
    keepPush(force, nullptr, mode);
    return;
  }
  b2Vec2 f = toB2(force);  // kg·u/s² scale with length
  if (mode == ForceMode2D::Impulse)
    host_->body->ApplyLinearImpulseToCenter(f, true);
  else
    host_->body->ApplyForceToCenter(f, true);
}

void Rigidbody2D::addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  if (!host_ || pushes_.any) {
    keepPush(force, &worldPoint, mode);
    return;
  }
  b2Vec2 f = toB2(force);
  if (mode == ForceMode2D::Impulse)
    host_->body->ApplyLinearImpulse(f, toB2(worldPoint), true);
  else
    host_->body->ApplyForce(f, toB2(worldPoint), true);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
  if (!host_ || pushes_.any) {
    (mode == ForceMode2D::Impulse ? pushes_.angularImpulse : pushes_.torque) += torque;
    pushes_.any = true;
    if (host_) physics_->impl().keepPushesOf(*this);
    return;
  }
  float t = torque * kPhysicsPerWorldSq;
  if (mode == ForceMode2D::Impulse)
    host_->body->ApplyAngularImpulse(t, true);
  else
    host_->body->ApplyTorque(t, true);
}

}  // namespace engine
