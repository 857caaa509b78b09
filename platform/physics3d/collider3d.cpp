/*
 * Keeps a collider's settings in the component and passes changes on to the 3D simulation while
 * the collider is registered there. A non-null state_ marks registration: onEnable asks for it and
 * onDisable ends it. Setters therefore work on a disabled collider too, and addCollider reads the
 * stored values later. Most changes go through shapeChanged, which rebuilds the trigger or the
 * whole shape of the host.
 */
#include "platform/physics3d/collider3d.h"

#include "platform/core/world.h"
#include "platform/physics3d/detail3d.h"

namespace engine {

Collider::~Collider() = default;

void Collider::onEnable() {
  if (state_) return;
  physics_ = Physics3D::of(world());
  if (physics_) physics_->impl().addCollider(*this);
}

void Collider::onDisable() {
  if (state_ && physics_) physics_->impl().removeCollider(*this);
  state_ = nullptr;
}

void Collider::shapeChanged() {
  if (!state_ || !physics_) return;
  auto& impl = physics_->impl();
  if (state_->trigger)
    impl.rebuildTrigger(*state_);
  else if (state_->host)
    impl.rebuildHostShape(*state_->host);
}

void Collider::setIsTrigger(bool t) {
  if (t == isTrigger_) return;
  isTrigger_ = t;
  if (!state_ || !physics_) return;
  // It moves between a body's shape and an object of its own: leave and rejoin.
  Physics3D* p = physics_;
  // The collider rejoins under a new id, so a pair touching before the switch can report an enter
  // again.
  p->impl().removeCollider(*this);
  p->impl().addCollider(*this);
}
void Collider::setCenter(Vec3 c) {
  center_ = c;
  shapeChanged();
}
void Collider::setFriction(float f) {
  friction_ = f;
  shapeChanged();
}
void Collider::setBounciness(float b) {
  bounciness_ = b;
  shapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  for (GameObject* o = &gameObject(); o; o = o->parent())
    for (Rigidbody* rb : o->getComponents<Rigidbody>())
      if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

void BoxCollider::setSize(Vec3 s) {
  size_ = s;
  shapeChanged();
}
void SphereCollider::setRadius(float r) {
  radius_ = r;
  shapeChanged();
}

}  // namespace engine
