#include "game/flight/car_steering.h"

#include <string>

#include "game/flight/game_manager_flight.h"

namespace game::flight {

namespace {

// The part of `velocity` along the unit `axis`.
engine::Vec2 along(engine::Vec2 velocity, engine::Vec2 axis) {
  return axis * (velocity.x * axis.x + velocity.y * axis.y);
}

}  // namespace

template <class V>
void PlaneSteering<V>::onStart() {
  rb = getComponent<engine::Rigidbody2D>();
  if (!rb) world().log().error(gameObject().path() + ": " + std::string(V::kPlaneClass) + " needs a Rigidbody2D");
}

template <class V>
void PlaneSteering<V>::onFixedUpdate() {
  if (!rb) return;
  // Replaced, not added to: whatever a hit or a turn left behind, the plane flies on
  // along its nose at exactly speedForce, never sideways.
  rb->setVelocity(rb->up() * speedForce);
  if (left) rb->addTorque(-torqueForce);
  if (right) rb->addTorque(torqueForce);
}

template <class V>
void PlaneSteering<V>::onCollisionEnter2D(const engine::Contact2D&) {
  if (auto* manager = V::kManager.find(*this))
    manager->LivesCount -= 1;
}

template <class V>
engine::Vec2 PlaneSteering<V>::ForwardVelocity() const {
  return rb ? along(rb->velocity(), rb->up()) : engine::Vec2{};
}

template <class V>
engine::Vec2 PlaneSteering<V>::RightVelocity() const {
  return rb ? along(rb->velocity(), rb->right()) : engine::Vec2{};
}

template class PlaneSteering<FirstVariant>;
template class PlaneSteering<SecondVariant>;

}  // namespace game::flight
