/*
 * Keeps a collider's settings and carries changes into the simulation while it is registered
 * there. Enabling hands the collider to its world's Physics2D, which sets state_; disabling
 * removes it and clears state_, so a null state_ means there are no fixtures to touch. Setters
 * store their value first and then act on the fixtures: shape and trigger changes rebuild them,
 * while friction, bounciness and layer filters are written onto the existing ones.
 */
#include "platform/physics2d/collider2d.h"

#include "platform/core/world.h"
#include "platform/physics2d/detail2d.h"

namespace engine {

Collider2D::~Collider2D() = default;

Physics2D* Collider2D::physics() const { return physics_; }

void Collider2D::onEnable() {
  if (state_) return;
  physics_ = Physics2D::of(world());
  if (physics_) physics_->impl().addCollider(*this);
}

void Collider2D::onDisable() {
  if (state_ && physics_) physics_->impl().removeCollider(*this);
  state_ = nullptr;
}

void Collider2D::shapeChanged() {
  if (!state_ || !physics_) return;
  state_->shapeDirty = true;
  physics_->impl().rebuildShapes(*state_);
}

void Collider2D::setIsTrigger(bool t) {
  if (t == isTrigger_) return;
  isTrigger_ = t;
  shapeChanged();
}
void Collider2D::setOffset(Vec2 o) {
  offset_ = o;
  shapeChanged();
}
void Collider2D::setFriction(float f) {
  friction_ = f;
  if (state_)
    for (b2Fixture* fx : state_->fixtures) fx->SetFriction(f);
}
void Collider2D::setBounciness(float b) {
  bounciness_ = b;
  if (state_)
    for (b2Fixture* fx : state_->fixtures) fx->SetRestitution(b);
}

void Collider2D::setLayer(int index) {
  // An index outside 0..15, such as -1 or 16, falls back to layer 0, which keeps the shift in
  // applyFilter within 16 bits: layer 3 gives category 0x0008.
  layer_ = index < 0 || index >= 16 ? 0 : index;
  applyFilter();
}
void Collider2D::setMeets(std::uint16_t layers) {
  meets_ = layers;
  applyFilter();
}
void Collider2D::applyFilter() {
  if (!state_) return;
  b2Filter f;
  f.categoryBits = static_cast<std::uint16_t>(1u << layer_);
  f.maskBits = meets_;
  // Box2D re-tests the contacts; pairs that no longer meet end as any contact ends.
  for (b2Fixture* fx : state_->fixtures) fx->SetFilterData(f);
  if (physics_) physics_->impl().nonDynamicChanged = true;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  if (state_ && state_->host) return state_->host->rigidbody;
  // With no host to ask, the nearest active body is searched for from the collider's own object
  // upwards, the order resolveHost uses.
  for (GameObject* o = &gameObject(); o; o = o->parent())
    for (Rigidbody2D* rb : o->getComponents<Rigidbody2D>())
      if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

bool Collider2D::overlapPoint(Vec2 worldPoint) const {
  if (!state_ || !physics_) return false;
  // Brings moved objects and changed parents into the simulation first, so the point is tested
  // against current poses.
  physics_->syncTransforms();
  if (!state_) return false;
  b2Vec2 p = physics2d_detail::toB2(worldPoint);
  for (b2Fixture* f : state_->fixtures)
    if (f->TestPoint(p)) return true;
  return false;
}

void BoxCollider2D::setSize(Vec2 s) {
  size_ = s;
  shapeChanged();
}
void CircleCollider2D::setRadius(float r) {
  radius_ = r;
  shapeChanged();
}
void PolygonCollider2D::setPoints(std::vector<Vec2> p) {
  points_ = std::move(p);
  shapeChanged();
}
void EdgeCollider2D::setPoints(std::vector<Vec2> p) {
  points_ = std::move(p);
  shapeChanged();
}

}  // namespace engine
