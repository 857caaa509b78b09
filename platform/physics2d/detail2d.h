// Internal to the 2D physics module: the state behind Physics2D. Not for games (it
// includes Box2D).
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics2d/contact_tracker2d.h"
#include "platform/physics2d/physics2d.h"

namespace engine::physics2d_detail {

struct Host;

// The affine map from a collider object's local 2D frame into its body's frame, in world
// units: local (x, y) lands at origin + x·ex + y·ey. Captures offset, rotation, scale and
// mirroring relative to the body; shapes are rebuilt only when it changes.
struct LocalFrame {
  Vec2 origin{}, ex{1, 0}, ey{0, 1};
  bool nearlyEquals(const LocalFrame& o) const;
  Vec2 apply(Vec2 p) const { return origin + ex * p.x + ey * p.y; }
};

struct ColliderState {
  Collider2D* collider = nullptr;
  std::uint32_t id = 0;
  std::size_t index = 0;  // in Impl::colliders
  Host* host = nullptr;
  std::vector<b2Fixture*> fixtures;
  // Mass of each fixture's shape as configured (boxes before their skin is taken off).
  std::vector<b2MassData> masses;
  LocalFrame frame;
  std::uint64_t seenStamp = 0;  // collider object's stamp when frame was computed
  bool shapeDirty = true;
  std::size_t hostCheckAt = SIZE_MAX;  // in Impl::hostChecks while queued there
  bool reportedOutOfReach = false;  // said once that its shapes are left out
};

struct Host {
  b2Body* body = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // null: the static body of a collider-only object
  GameObject* object = nullptr;
  std::size_t index = 0;  // in Impl::hosts
  // The transform stamp and body pose when body and transform last agreed.
  std::uint64_t syncedStamp = 0;
  b2Vec2 syncedPosition{0, 0};
  float syncedAngle = 0;
  std::vector<ColliderState*> colliders;
  // A queued movePosition / moveRotation, and the velocity to restore after the step.
  bool hasMove = false, hasTurn = false, restoreVelocity = false;
  b2Vec2 moveTarget{0, 0};
  float turnTarget = 0;  // radians
  b2Vec2 savedVelocity{0, 0};
  float savedAngularVelocity = 0;
  // Where the body's centre of mass was before this step, for the trigger sweep.
  bool moving = false;
  b2Vec2 stepStartCenter{0, 0};
  float stepStartAngle = 0;  // radians
  // The pose at the last look for trigger overlaps with other non-dynamic bodies.
  bool overlapSeen = false;
  b2Vec2 overlapPosition{0, 0};
  float overlapAngle = 0;
};

}  // namespace engine::physics2d_detail

namespace engine {

struct Physics2D::Impl {
  explicit Impl(World& w);
  ~Impl();

  World& world;
  b2World b2;
  physics2d_detail::ContactTracker2D contacts;
  std::vector<std::unique_ptr<physics2d_detail::Host>> hosts;
  std::unordered_map<const GameObject*, physics2d_detail::Host*> staticHosts;
  std::vector<std::unique_ptr<physics2d_detail::ColliderState>> colliders;
  std::unordered_map<std::uint32_t, physics2d_detail::ColliderState*> colliderById;
  std::uint32_t nextColliderId = 1;
  // Colliders whose body may have changed (a body came or went above them, or an object
  // above them changed parent): looked up again at the next sync, the others never. Null
  // where one went away before that.
  std::vector<physics2d_detail::ColliderState*> hostChecks;
  bool stepping = false;
  // The world is going: bodies and fixtures stay in Box2D, which frees them with
  // itself, instead of leaving it one by one (each fixture's proxies taken out of the
  // broad phase, the new ones paired first).
  bool closing = false;
  // Whether any dynamic body may sleep; known until the next step (bodies woken since
  // leave it true, which only costs a query).
  bool sleepersKnown = false, anyAsleep = false;
  std::vector<physics2d_detail::Host*> parented;         // scratch for writeBack
  std::vector<physics2d_detail::Host*> kinematic;        // scratch for the overlap tests
  std::vector<physics2d_detail::Host*> restoring;        // scratch: moved this step by a queued move
  // Shapes came, went or changed since the last overlap test: all kinematic bodies are
  // looked at again, not only those that moved.
  bool nonDynamicChanged = true;
  std::vector<physics2d_detail::ContactEvent2D> events;  // scratch for delivery
  std::vector<Rigidbody2D*> pushed;  // bodies with pushes kept for their first step
  int sensorFixtures = 0;            // no trigger, nothing to sweep
  std::vector<physics2d_detail::Host*> moving;  // awake bodies of this step, for the sweep
  std::vector<b2Fixture*> sweepHits;            // scratch for the sweep

  // body_hosts2d.cpp
  physics2d_detail::Host* addBodyHost(Rigidbody2D& rb);
  void removeBodyHost(Rigidbody2D& rb);
  physics2d_detail::Host* staticHostFor(GameObject& o);
  physics2d_detail::Host* resolveHost(Collider2D& c);
  void addCollider(Collider2D& c);
  void removeCollider(Collider2D& c);
  void attach(physics2d_detail::ColliderState& s, physics2d_detail::Host* h);
  void detach(physics2d_detail::ColliderState& s);
  void updateMass(physics2d_detail::Host& h);
  void teleportToTransform(physics2d_detail::Host& h);
  void syncTransforms();
  void writeBack();
  void releaseHostIfUnused(physics2d_detail::Host* h);
  // Every collider at or below the object has its body looked up at the next sync.
  void checkHostsUnder(const GameObject& o);
  void checkHost(physics2d_detail::ColliderState& s);
  void removeHostRecord(physics2d_detail::Host* h);
  void writePose(physics2d_detail::Host& h);
  // The body has kept pushes: hand them over before the next step.
  void keepPushesOf(Rigidbody2D& rb);
  // Kept pushes to the bodies now in the simulation, whose shapes are complete.
  void applyKeptPushes();
  // Wakes the sleeping dynamic bodies whose bounds meet the fixture's, so that contacts
  // with a shape that appeared or moved there are seen.
  void wakeSleepersUnder(const b2Fixture& f);

  // shape_builder2d.cpp
  physics2d_detail::LocalFrame frameOf(const physics2d_detail::ColliderState& s) const;
  void rebuildShapes(physics2d_detail::ColliderState& s);
  // With `bodyGoes` the fixtures are only let go of: their body, destroyed next, takes
  // them with it.
  void destroyFixtures(physics2d_detail::ColliderState& s, bool bodyGoes = false);

  // shape_motion2d.cpp
  // Carries the collider's shapes to the frame `now` when it differs from theirs by a
  // turn and a shift only; false (nothing changed) otherwise.
  bool replaceShapes(physics2d_detail::ColliderState& s, const physics2d_detail::LocalFrame& now);
  // Box2D keeps the proxies made since its last step in a list that every proxy taken
  // down is looked up in: after a scene's many fixtures were made and before a step,
  // taking them down costs their count squared. Pairing them now, as the next step
  // would, empties the list.
  void settleNewProxies();
  std::size_t proxiesSinceStep = 0;
  std::uint64_t shapesBuilt = 0;
  // A polygon outline (its points in body units, as bytes) and its convex pieces.
  std::unordered_map<std::string, std::vector<b2PolygonShape>> polygonPieces;

  // trigger_sweep2d.cpp
  void recordStepStart(physics2d_detail::Host& h);
  // Trigger crossings between the recorded poses and the poses after the step, as an
  // enter and an exit each, in the order they happened.
  void sweepTriggers(std::vector<physics2d_detail::ContactEvent2D>& out);

  // contact_delivery2d.cpp
  void deliver(const std::vector<physics2d_detail::ContactEvent2D>& events);
};

namespace physics2d_detail {
// Body angle (radians) for an object's world rotation: the angle of its x axis as seen
// on screen, unwrapped to the turn nearest `near`.
float bodyAngleFor(const GameObject& o, float nearRadians);
b2Vec2 toB2(Vec2 worldPoint);
Vec2 fromB2(b2Vec2 physicsPoint);
ColliderState* stateOf(const b2Fixture* f);
b2BodyType toB2Type(BodyType2D t);
}  // namespace physics2d_detail

}  // namespace engine
