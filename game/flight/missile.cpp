#include "game/flight/missile.h"

#include <string>

#include "game/flight/flight_names.h"
#include "game/flight/score.h"
#include "game/shared/panels.h"

namespace game::flight {

template <class V>
void HomingMissile<V>::onStart() {
  target = kPlane.find(*this);
  if (!rb) reportUnset(*this, std::string(V::kMissileClass) + ".rb");
  startRoutine(DestroyTimer());
}

template <class V>
void HomingMissile<V>::onUpdate() {
  engine::GameObject* plane = target.get();
  engine::Rigidbody2D* body = rb.get();  // looked up once: thousands fly at a time
  if (!body || !plane) return;
  engine::Vec2 d = (plane->position().xy() - body->position()).normalized();
  engine::Vec2 up = body->up();
  // z of d × up: positive when the plane lies to the right of the nose.
  float c = d.x * up.y - d.y * up.x;
  body->setAngularVelocity(-c * rotateSpeed);
  body->setVelocity(up * speed);
}

template <class V>
void HomingMissile<V>::onCollisionEnter2D(const engine::Contact2D&) {
  // Gone at its first contact: a second one in the same step must not score again.
  if (spent_) return;
  spent_ = true;
  world().destroy(&gameObject());
  if (auto* score = V::kCounter.find(*this))
    score->x += CONTACT_POINTS;
}

template <class V>
engine::Routine HomingMissile<V>::DestroyTimer() {
  co_await engine::WaitSeconds{LIFETIME};
  world().destroy(&gameObject());
}

template class HomingMissile<FirstVariant>;
template class HomingMissile<SecondVariant>;

}  // namespace game::flight
