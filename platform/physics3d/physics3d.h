// Physics3D: the world system that owns the 3D simulation (Bullet).
//
// Each fixed step: bodies and static colliders follow transforms moved by code since the
// last step; queued movePosition calls are applied; the simulation steps once by the
// fixed step; moving bodies write their pose back; then contacts that began in this step
// are delivered (onCollisionEnter / onTriggerEnter) to every active component of the
// collider's object and of its body's object, with `other` the other collider's object.
// A collider that goes away (destroyed, deactivated, disabled) is out of the simulation
// at once, also for contacts still to be delivered in the same step. Triggers report
// when at least one side is a dynamic or kinematic body.
#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/core/world_system.h"
#include "platform/physics3d/collider3d.h"
#include "platform/physics3d/rigidbody3d.h"

namespace engine {

class World;
class ComponentRegistry;

// Installs the 3D physics system into the world (once; later calls do nothing).
void installPhysics3D(World& world);
// Registers Rigidbody, BoxCollider and SphereCollider with their scene fields.
void registerPhysics3DComponents(ComponentRegistry& registry);

class Physics3D final : public WorldSystem {
 public:
  explicit Physics3D(World& world);
  ~Physics3D() override;

  static Physics3D* of(World& world);

  // World units per second squared; default (0, -9.81, 0).
  Vec3 gravity() const;
  void setGravity(Vec3 g);
  void syncTransforms();

  void physicsStep(World& world, float seconds) override;

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
