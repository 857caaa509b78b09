// Physics2D: the world system that owns the 2D simulation (Box2D 2.4).
//
// Each fixed step of the world (0.02 s of scaled time):
//   1. bodies follow transforms that code moved or re-parented since the last step
//      (GameObject::transformStamp), colliders follow changed scales and child poses;
//   2. queued movePosition / moveRotation become velocities for this step;
//   3. the simulation steps (split in equal parts if a body is too fast for one step);
//   4. moving bodies write their pose back to their objects (parents before children);
//      a kinematic body at rest that is parented keeps following its parent;
//   5. contacts that began or ended in this step are delivered: onCollisionEnter2D /
//      onCollisionExit2D / onTriggerEnter2D / onTriggerExit2D on every active component
//      of the collider's object and of its body's object (if different), with `other`
//      the other collider's object. A collider that goes away (destroyed, deactivated,
//      disabled) drops its contacts silently: nothing more is delivered for it, not
//      even an exit.
// A body that moves farther in one step than it is thick is swept from its pose before
// the step to its pose after: a trigger it crossed (or a collider its trigger crossed)
// without touching at either pose reports an enter and an exit, in the order met. A pose
// set by code (position, rotation) is a jump, not a sweep: it reports where it lands.
// One begin and one end per pair of colliders, however many shape pieces touch. Box2D
// makes no contacts between two non-dynamic bodies; this system tests such pairs itself
// when one of them is kinematic and one of them is a trigger, so a kinematic trigger
// passing a static collider (or another kinematic one) reports like any other.
#pragma once

#include <cstdint>

#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/world_system.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"

namespace engine {

class World;
class ComponentRegistry;

// Installs the 2D physics system into the world (once; later calls do nothing).
void installPhysics2D(World& world);
// Registers Rigidbody2D, BoxCollider2D, CircleCollider2D, PolygonCollider2D and
// EdgeCollider2D with their scene fields.
void registerPhysics2DComponents(ComponentRegistry& registry);

// What a ray or point query found.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  GameObject* object = nullptr;      // the collider's object
  Rigidbody2D* rigidbody = nullptr;  // the body it shapes, if any
  Vec2 point{};                      // world units
  Vec2 normal{};                     // surface normal at the point (zero for a point query)
  float distance = 0;                // world units along the ray
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D final : public WorldSystem {
 public:
  explicit Physics2D(World& world);
  ~Physics2D() override;

  // The world's 2D physics, or null when none is installed.
  static Physics2D* of(World& world);

  // World units per second squared; default (0, -9.81).
  Vec2 gravity() const;
  void setGravity(Vec2 g);

  // The collider under a world point, or null. Where several overlap, the one whose
  // object is nearest the camera (smallest world z) wins; among equals the newest.
  Collider2D* overlapPointCollider(Vec2 worldPoint);
  std::vector<Collider2D*> overlapPointAll(Vec2 worldPoint);
  // The first collider along a ray from `origin` (world units). A zero direction is a
  // point query at `origin`: it finds the collider under that point, as a tap does.
  RaycastHit2D raycast(Vec2 origin, Vec2 direction, float maxDistance = 1e6f);

  // Static forms for game code: no physics installed finds nothing.
  static RaycastHit2D overlapPoint(World& world, Vec2 worldPoint);
  static RaycastHit2D raycast(World& world, Vec2 origin, Vec2 direction, float maxDistance = 1e6f);

  // Brings bodies and shapes up to date with transforms now (done before every step and
  // every query anyway).
  void syncTransforms();
  // How many times a collider's shapes were made from its settings so far (diagnostics:
  // moving or turning colliders carries their shapes and makes none).
  std::uint64_t shapesBuilt() const;

  // WorldSystem
  void physicsStep(World& world, float seconds) override;
  void beforeWorldTeardown(World&) override;
  void parentChanged(World& world, GameObject& object) override;
  GameObject* pick(World& world, Vec2 worldPoint) override;

  // --- used by the components ---
  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
