#include "platform/physics3d/physics3d.h"

#include "platform/core/world.h"
#include "platform/physics3d/detail3d.h"

namespace engine {

using physics3d_detail::fromBt;
using physics3d_detail::Host3D;
using physics3d_detail::toBt;

Physics3D::Impl::Impl(World& w) : world(w) {}

Physics3D::Impl::~Impl() {
  // Bodies and triggers leave the Bullet world before it goes.
  for (auto& h : hosts) removeFromWorld(*h);
  for (auto& s : colliders)
    if (s->trigger) dynamics().removeCollisionObject(s->trigger.get());
}

Physics3D::Physics3D(World& world) : impl_(std::make_unique<Impl>(world)) {}
Physics3D::~Physics3D() = default;

Physics3D* Physics3D::of(World& world) { return world.system<Physics3D>(); }

void installPhysics3D(World& world) {
  if (Physics3D::of(world)) return;
  world.addSystem(std::make_unique<Physics3D>(world));
  // A Rigidbody enabled before the system existed has no host, so onEnable runs again here, for
  // all bodies before any collider.
  for (GameObject* o : world.allObjects())
    for (Rigidbody* rb : o->getComponents<Rigidbody>())
      if (rb->isActiveAndEnabled()) rb->onEnable();
  for (GameObject* o : world.allObjects())
    for (Collider* c : o->getComponents<Collider>())
      if (c->isActiveAndEnabled()) c->onEnable();
}

Vec3 Physics3D::gravity() const { return fromBt(impl_->gravity); }

void Physics3D::setGravity(Vec3 g) {
  impl_->gravity = toBt(g);
  if (impl_->bullet) impl_->bullet->dynamics.setGravity(impl_->gravity);
  for (auto& h : impl_->hosts)
    if (h->rigidbody) impl_->applyBodySettings(*h);
}

void Physics3D::syncTransforms() { impl_->syncTransforms(); }

void Physics3D::physicsStep(World&, float seconds) {
  Impl& m = *impl_;
  if (seconds <= 0) return;
  m.syncTransforms();
  for (auto& owned : m.hosts) {
    Host3D& h = *owned;
    // Pushes kept from before the body joined, now that its shape is complete.
    if (h.keptPushes) {
      h.keptPushes = false;
      m.applyKeptPushes(*h.rigidbody);
    }
    if (!h.hasMove) continue;
    h.hasMove = false;
    btRigidBody& b = *h.body;
    if (h.rigidbody->isKinematic()) {
      // Bullet derives a kinematic body's velocity from where it is asked to be.
      btTransform t = b.getWorldTransform();
      t.setOrigin(h.moveTarget);
      b.setWorldTransform(t);
    } else {
      h.restoreVelocity = true;
      h.savedVelocity = b.getLinearVelocity();
      b.setLinearVelocity((h.moveTarget - b.getWorldTransform().getOrigin()) / seconds);
      b.activate(true);
    }
  }
  if (m.bullet) m.bullet->dynamics.stepSimulation(seconds, 0, seconds);
  for (auto& owned : m.hosts) {
    Host3D& h = *owned;
    // The body's own flags tell its kind, so the loop stays off the components.
    if (h.body->isKinematicObject() && h.body->getWorldTransform().getOrigin() != h.synced.getOrigin())
      m.writePose(h);
    if (!h.restoreVelocity) continue;
    h.restoreVelocity = false;
    h.body->setLinearVelocity(h.savedVelocity);
  }
  m.writeBack();
  m.findContacts();
  if (!m.contactEvents.empty()) m.deliver();
}

}  // namespace engine
