/*
 * Runs the fixed step of the 2D simulation around Box2D and installs the system into a world. A
 * step brings bodies in line with transforms, turns queued moves into velocities, steps Box2D in
 * one or more equal parts, restores the velocities, writes poses back, and then gathers and
 * delivers contact events. The state lives in Impl, whose scratch lists are filled and emptied
 * within the step, so the order of these stages matters.
 */
#include "platform/physics2d/physics2d.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/physics2d/detail2d.h"
#include "platform/physics2d/units2d.h"

namespace engine {

using physics2d_detail::Host;
using namespace units2d;

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D clamps a step's travel and turn; stay a little under the clamps.
constexpr float kTravelPerStep = 0.9f * b2_maxTranslation;
constexpr float kTurnPerStep = 0.9f * b2_maxRotation;
// Caps the cost of one very fast body; past it, Box2D's own clamps limit the motion.
constexpr int kMaxSplits = 16;
}  // namespace

Physics2D::Impl::Impl(World& w) : world(w), b2(b2Vec2(0, toPhysics(-9.81f))) {
  b2.SetContactListener(&contacts);
  // Forces gathered for a step act over the whole step even when it is split.
  b2.SetAutoClearForces(false);
}

Physics2D::Impl::~Impl() = default;

Physics2D::Physics2D(World& world) : impl_(std::make_unique<Impl>(world)) {}
Physics2D::~Physics2D() = default;

Physics2D* Physics2D::of(World& world) { return world.system<Physics2D>(); }

void installPhysics2D(World& world) {
  // A second install would otherwise add another simulation and enable the components again.
  if (Physics2D::of(world)) return;
  auto system = std::make_unique<Physics2D>(world);
  world.addSystem(std::move(system));
  // Components enabled before the system existed join it now.
  for (GameObject* o : world.allObjects())
    for (Rigidbody2D* rb : o->getComponents<Rigidbody2D>())
      if (rb->isActiveAndEnabled()) rb->onEnable();
  // A separate pass, so that every enabled body has joined before the first collider is enabled.
  for (GameObject* o : world.allObjects())
    for (Collider2D* c : o->getComponents<Collider2D>())
      if (c->isActiveAndEnabled()) c->onEnable();
}

Vec2 Physics2D::gravity() const { return physics2d_detail::fromB2(impl_->b2.GetGravity()); }
void Physics2D::setGravity(Vec2 g) { impl_->b2.SetGravity(physics2d_detail::toB2(g)); }

void Physics2D::syncTransforms() { impl_->syncTransforms(); }
std::uint64_t Physics2D::shapesBuilt() const { return impl_->shapesBuilt; }

void Physics2D::beforeWorldTeardown(World&) { impl_->closing = true; }

void Physics2D::parentChanged(World&, GameObject& object) {
  if (!impl_->closing) impl_->checkHostsUnder(object);
}

void Physics2D::physicsStep(World&, float seconds) {
  Impl& m = *impl_;
  // Also protects the divisions by seconds below. Queued moves stay queued for the next real step.
  if (seconds <= 0) return;
  // Has to precede the move velocities, which are measured from the body's current position.
  m.syncTransforms();
  if (!m.pushed.empty()) m.applyKeptPushes();

  // Queued moves become this step's velocity; the fastest body decides the split.
  float travel = 0, turn = 0;
  m.kinematic.clear();
  bool sweep = m.sensorFixtures > 0;
  for (auto& owned : m.hosts) {
    Host& h = *owned;
    if (!h.rigidbody) continue;
    b2Body* b = h.body;
    if (b->GetType() == b2_kinematicBody) m.kinematic.push_back(&h);
    // A static body cannot be carried by a velocity, so its queued moves are dropped.
    if (b->GetType() == b2_staticBody) {
      h.hasMove = h.hasTurn = false;
      continue;
    }
    if (h.hasMove || h.hasTurn) {
      h.restoreVelocity = true;
      m.restoring.push_back(&h);
      h.savedVelocity = b->GetLinearVelocity();
      h.savedAngularVelocity = b->GetAngularVelocity();
      // The speed that covers the distance in exactly this step: 0.1 to go in 0.02 s gives 5 per
      // second.
      if (h.hasMove) b->SetLinearVelocity((1.0f / seconds) * (h.moveTarget - b->GetPosition()));
      if (h.hasTurn) b->SetAngularVelocity((h.turnTarget - b->GetAngle()) / seconds);
      // Box2D does not move sleeping bodies, and the check below would skip this one.
      b->SetAwake(true);
      h.hasMove = h.hasTurn = false;
    }
    if (!b->IsAwake()) continue;
    if (sweep) m.recordStepStart(h);
    travel = std::max(travel, b->GetLinearVelocity().Length() * seconds);
    turn = std::max(turn, std::fabs(b->GetAngularVelocity()) * seconds);
  }
  int splits = 1;
  // With Box2D's default limit of 2 the threshold is 1.8, so a travel of 5 gives ceil(2.78) = 3
  // parts.
  if (travel > kTravelPerStep) splits = static_cast<int>(std::ceil(travel / kTravelPerStep));
  if (turn > kTurnPerStep)
    splits = std::max(splits, static_cast<int>(std::ceil(turn / kTurnPerStep)));
  splits = std::min(splits, kMaxSplits);

  m.stepping = true;
  for (int i = 0; i < splits; ++i)
    m.b2.Step(seconds / splits, kVelocityIterations, kPositionIterations);
  m.stepping = false;
  m.proxiesSinceStep = 0;
  m.sleepersKnown = false;
  // Automatic clearing is off, so forces would otherwise carry over into the next step.
  m.b2.ClearForces();

  // Without this a moved body would keep drifting at the speed of its move.
  for (Host* h : m.restoring) {
    h->restoreVelocity = false;
    h->body->SetLinearVelocity(h->savedVelocity);
    h->body->SetAngularVelocity(h->savedAngularVelocity);
  }
  m.restoring.clear();
  // Comes before delivery, so contact handlers see the objects where the step left them.
  m.writeBack();
  // Only kinematic bodies that moved can have begun or stopped overlapping, unless
  // shapes changed.
  bool everything = m.nonDynamicChanged;
  // Cleared before delivery, so shapes that handlers add or remove count for the next step.
  m.nonDynamicChanged = false;
  // Filters the list in place: kept never passes the read position. The pose is recorded for every
  // kinematic body, moved or not.
  std::size_t kept = 0;
  for (Host* h : m.kinematic) {
    b2Vec2 p = h->body->GetPosition();
    float a = h->body->GetAngle();
    bool moved = everything || !h->overlapSeen || p.x != h->overlapPosition.x || p.y != h->overlapPosition.y ||
                 a != h->overlapAngle;
    h->overlapSeen = true;
    h->overlapPosition = p;
    h->overlapAngle = a;
    if (moved) m.kinematic[kept++] = h;
  }
  m.kinematic.resize(kept);
  m.contacts.updateNonDynamicOverlaps(m.b2, m.kinematic, everything);
  m.events.clear();
  m.contacts.collect(m.events);
  if (!m.moving.empty()) m.sweepTriggers(m.events);
  if (!m.events.empty()) m.deliver(m.events);
}

}  // namespace engine
