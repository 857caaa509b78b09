/*
 * Keeps a body's settings in the component and passes them, with velocities and pushes, to a
 * Bullet body while there is a host. host_ decides the path: when it is null, poses go to the game
 * object, and velocities to the pending fields. Pushes made then wait in kept_ until physicsStep
 * hands them over.
 */
#include "platform/physics3d/rigidbody3d.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/physics3d/detail3d.h"

namespace engine {

using physics3d_detail::fromBt;
using physics3d_detail::toBt;

Rigidbody::~Rigidbody() = default;

void Rigidbody::onEnable() {
  // Makes a second call harmless, as when installPhysics3D repeats it. Without a physics system
  // host_ stays null and a later call can try again.
  if (host_) return;
  physics_ = Physics3D::of(world());
  if (physics_) host_ = physics_->impl().addBodyHost(*this);
}

void Rigidbody::onDisable() {
  if (host_ && physics_) physics_->impl().removeBodyHost(*this);
  host_ = nullptr;
}

void Rigidbody::applySettings() {
  if (!host_) return;
  auto& impl = physics_->impl();
  // The kind of body decides its collision filter: re-enter the world.
  impl.removeFromWorld(*host_);
  impl.applyBodySettings(*host_);
  impl.addToWorld(*host_);
}

void Rigidbody::setMass(float kg) {
  mass_ = kg;
  applySettings();
}
void Rigidbody::setUseGravity(bool g) {
  useGravity_ = g;
  applySettings();
}
void Rigidbody::setIsKinematic(bool k) {
  isKinematic_ = k;
  applySettings();
}
void Rigidbody::setDrag(float d) {
  drag_ = d;
  applySettings();
}
void Rigidbody::setAngularDrag(float d) {
  angularDrag_ = d;
  applySettings();
}

Vec3 Rigidbody::position() const {
  return host_ ? fromBt(host_->body->getWorldTransform().getOrigin()) : gameObject().position();
}

void Rigidbody::setPosition(Vec3 p) {
  // The transform is set first because teleportToTransform is given only the host, not the new
  // position.
  gameObject().setPosition(p);
  if (host_) physics_->impl().teleportToTransform(*host_);
}

Quat Rigidbody::rotation() const {
  return host_ ? fromBt(host_->body->getWorldTransform().getRotation()) : gameObject().rotation();
}

void Rigidbody::setRotation(Quat q) {
  gameObject().setRotation(q);
  if (host_) physics_->impl().teleportToTransform(*host_);
}

Vec3 Rigidbody::velocity() const {
  // With mass 2 and a kept impulse of 6 along x, the result is 3 higher on x. The floor under the
  // mass prevents a division by zero.
  Vec3 v = host_ ? fromBt(host_->body->getLinearVelocity()) : pendingVelocity_;
  // A kept impulse already counts: the mass setting alone decides its effect on the speed.
  if (kept_.any) v += kept_.impulse / std::max(mass_, 1e-6f);
  return v;
}

void Rigidbody::setVelocity(Vec3 v) {
  // Only the impulse is dropped. A kept force stays, and so does the any flag, so later pushes
  // still queue behind it.
  kept_.impulse = {};
  if (!host_) {
    pendingVelocity_ = v;
    return;
  }
  host_->body->setLinearVelocity(toBt(v));
  // A sleeping body would not move with its new velocity, so it is woken; setting zero leaves it
  // asleep.
  if (v != Vec3{}) host_->body->activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
  // Bullet works in radians per second, while the pending value is already in degrees.
  return host_ ? fromBt(host_->body->getAngularVelocity()) * kRadToDeg : pendingAngularVelocity_;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
  kept_.torqueImpulse = {};
  if (!host_) {
    pendingAngularVelocity_ = w;
    return;
  }
  host_->body->setAngularVelocity(toBt(w * kDegToRad));
  if (w != Vec3{}) host_->body->activate(true);
}

void Rigidbody::movePosition(Vec3 p) {
  if (!host_) {
    gameObject().setPosition(p);
    return;
  }
  // A second call before the next step replaces the target of the first.
  host_->hasMove = true;
  host_->moveTarget = toBt(p);
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
  if (isKinematic_) return;
  // Once something is kept, later pushes are kept too, even with a host, so they all reach the
  // body together. Kinematic bodies drop pushes outright.
  if (!host_ || kept_.any) {
    (mode == ForceMode::Impulse ? kept_.impulse : kept_.force) += force;
    kept_.any = true;
    return;
  }
  host_->body->activate(true);
  if (mode == ForceMode::Impulse)
    host_->body->applyCentralImpulse(toBt(force));
  else
    host_->body->applyCentralForce(toBt(force));
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
  if (isKinematic_) return;
  if (!host_ || kept_.any) {
    (mode == ForceMode::Impulse ? kept_.torqueImpulse : kept_.torque) += torque;
    kept_.any = true;
    return;
  }
  host_->body->activate(true);
  if (mode == ForceMode::Impulse)
    host_->body->applyTorqueImpulse(toBt(torque));
  else
    host_->body->applyTorque(toBt(torque));
}

bool Rigidbody::isSleeping() const { return host_ && !host_->body->isActive(); }

void Rigidbody::wakeUp() {
  if (host_) host_->body->activate(true);
}

}  // namespace engine
