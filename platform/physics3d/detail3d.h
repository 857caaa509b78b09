// Internal to the 3D physics module: the state behind Physics3D. Not for games (it
// includes Bullet).
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics3d/pair_index.h"
#include "platform/physics3d/physics3d.h"

namespace engine::physics3d_detail {

struct Host3D;

// Collision filter groups: which kinds of objects Bullet pairs at all.
enum FilterGroup : int {
  kDynamicGroup = btBroadphaseProxy::DefaultFilter,
  kStaticGroup = btBroadphaseProxy::StaticFilter,
  kKinematicGroup = btBroadphaseProxy::KinematicFilter,
  kTriggerGroup = btBroadphaseProxy::SensorTrigger,  // static triggers (no body)
  kBodyTriggerGroup = 1 << 6,                        // triggers riding on a body
};

struct Collider3DState {
  Collider* collider = nullptr;
  std::uint32_t id = 0;
  std::size_t index = 0;   // in Impl::colliders
  Host3D* host = nullptr;  // solid colliders: the body they shape
  std::unique_ptr<btCollisionShape> shape;
  int childIndex = -1;  // in the host's compound shape, or -1 when the host uses `shape`
  // Triggers are objects of their own that follow their object's transform.
  std::unique_ptr<btCollisionObject> trigger;
  Rigidbody* triggerBody = nullptr;  // the body the trigger was built to ride on
  std::uint64_t seenStamp = 0;
  Vec3 builtScale{};
  // Where the shape sits in its host's frame as built (solid colliders).
  btTransform builtLocal = btTransform::getIdentity();
  bool isTriggerBuilt = false;
};

struct Host3D {
  Rigidbody* rigidbody = nullptr;  // null: the static body of a collider-only object
  GameObject* object = nullptr;
  std::size_t index = 0;  // in Impl::hosts
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  btEmptyShape empty;
  std::vector<Collider3DState*> colliders;
  std::uint64_t syncedStamp = 0;
  btTransform synced = btTransform::getIdentity();
  bool inWorld = false;
  bool hasMove = false, restoreVelocity = false;
  bool keptPushes = false;  // its body has pushes from before it joined, to apply
  btVector3 moveTarget{0, 0, 0};
  btVector3 savedVelocity{0, 0, 0};
};

btVector3 toBt(Vec3 v);
Vec3 fromBt(const btVector3& v);
btQuaternion toBt(Quat q);
Quat fromBt(const btQuaternion& q);

}  // namespace engine::physics3d_detail

namespace engine {

struct Physics3D::Impl {
  explicit Impl(World& w);
  ~Impl();

  World& world;
  // Bullet's world, made when the first body or trigger joins: its collision
  // configuration fills pools of megabytes up front, which a game without 3D physics
  // never needs.
  struct Bullet {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  };
  std::unique_ptr<Bullet> bullet;
  btVector3 gravity{0, -9.81f, 0};
  btDiscreteDynamicsWorld& dynamics() {
    if (!bullet) {
      bullet = std::make_unique<Bullet>();
      bullet->dynamics.setGravity(gravity);
    }
    return bullet->dynamics;
  }
  int manifoldCount() const { return bullet ? bullet->dispatcher.getNumManifolds() : 0; }
  btPersistentManifold* manifold(int i) const { return bullet->dispatcher.getManifoldByIndexInternal(i); }

  std::vector<std::unique_ptr<physics3d_detail::Host3D>> hosts;
  std::unordered_map<const GameObject*, physics3d_detail::Host3D*> staticHosts;
  std::vector<std::unique_ptr<physics3d_detail::Collider3DState>> colliders;
  std::unordered_map<std::uint32_t, physics3d_detail::Collider3DState*> colliderById;
  std::uint32_t nextColliderId = 1;
  bool topologyDirty = false;
  std::uint64_t syncedChanges = 0;  // GameObject::lastStampChange() at the last sync
  std::uint64_t seenParentChange = 0;  // GameObject::lastParentChange() at the last sync

  // Pairs of collider ids touching after the last step, with the first point seen, and
  // an index of where each is; lists and indexes keep their memory from step to step.
  struct Touch {
    std::uint64_t key;
    bool trigger;
    Vec3 point;
  };
  std::vector<Touch> touching, touchingNow;
  physics3d_detail::PairIndex touchingIndex, nowIndex;
  bool touchingIndexStale = false;   // touching lost pairs since its index was built
  std::vector<std::uint32_t> begun;  // places in touchingNow of the pairs that began
  // What the last step began and ended, to be delivered.
  struct ContactEvent {
    std::uint64_t key;
    bool trigger;
    Vec3 point;
    bool exit;
  };
  std::vector<ContactEvent> contactEvents;

  // hosts3d.cpp
  physics3d_detail::Host3D* addBodyHost(Rigidbody& rb);
  void removeBodyHost(Rigidbody& rb);
  physics3d_detail::Host3D* staticHostFor(GameObject& o);
  physics3d_detail::Host3D* resolveHost(Collider& c);
  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void attach(physics3d_detail::Collider3DState& s, physics3d_detail::Host3D* h);
  void detach(physics3d_detail::Collider3DState& s);
  void rebuildHostShape(physics3d_detail::Host3D& h);
  void rebuildTrigger(physics3d_detail::Collider3DState& s);
  void placeTrigger(physics3d_detail::Collider3DState& s);
  void applyBodySettings(physics3d_detail::Host3D& h);
  void applyKeptPushes(Rigidbody& rb);
  void addToWorld(physics3d_detail::Host3D& h);
  void removeFromWorld(physics3d_detail::Host3D& h);
  void releaseHostIfUnused(physics3d_detail::Host3D* h);
  void teleportToTransform(physics3d_detail::Host3D& h);
  void syncTransforms();
  void writeBack();
  void writePose(physics3d_detail::Host3D& h);

  // contacts3d.cpp
  void findContacts();
  void deliver();
  physics3d_detail::Collider3DState* colliderAt(const btCollisionObject* o, int child);
};

}  // namespace engine
