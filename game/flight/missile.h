// Missile / Missile11: a homing missile, on each missile template. Every frame it flies
// along its nose at `speed` and turns toward the plane at `rotateSpeed` × the sine of
// the angle between its nose and the plane: full rate at a right angle, none dead ahead
// or dead behind. Its first contact of any kind destroys it for 50 points; untouched it
// lasts 25 seconds of play.
#pragma once

#include "game/flight/flight_variant.h"
#include "platform/core/component.h"
#include "platform/core/object_template.h"
#include "platform/core/refs.h"
#include "platform/physics2d/rigidbody2d.h"

namespace game {
namespace flight {

template <class V>
class HomingMissile : public engine::Component {
 public:
  static constexpr float LIFETIME = 25;     // seconds of scaled time
  static constexpr int CONTACT_POINTS = 50;  // added to the score per contact

  engine::ObjectRef target;                      // the plane, found at start
  float speed = 5;                               // world units per second
  engine::ComponentRef<engine::Rigidbody2D> rb;  // the missile's own body, linked in the template
  float rotateSpeed = 200;                       // degrees per second at a right angle
  engine::TemplateRef CollisionEffect;           // unused
  engine::ObjectRef MidMenu;                     // unused

  void onStart() override;
  void onUpdate() override;
  void onCollisionEnter2D(const engine::Contact2D& contact) override;

 private:
  engine::Routine DestroyTimer();

  bool spent_ = false;  // its one contact has been counted
};

}  // namespace flight

class Missile final : public flight::HomingMissile<flight::FirstVariant> {};
class Missile11 final : public flight::HomingMissile<flight::SecondVariant> {};

}  // namespace game
