#include "game/road/car_movement.h"

#include <cmath>

#include "game/road/game_manager12.h"
#include "game/road/road_names.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

using namespace road;

namespace {
// A scene without a manager counts as not driving.
bool driving(const engine::Component& by) {
  GameManager12* manager = kGameManager.find(by);
  return manager && manager->StartGame;
}
}  // namespace

void CarMovement::onUpdate() {
  if (!driving(*this)) return;
  if (Car) Car->setVelocity(engine::Vec2{0, 1} * speed);
  engine::InputState& in = world().input();
  if (world().time().timeScale() > 0) in.steerWithArrows();
  engine::GameObject* car = CarT.get();
  bool shift = in.pointerDown();
  // An arrow is a tap when the tap's shift goes its way; towards the side the car is
  // already on it does nothing.
  if (!shift && car && (in.buttonDown("Left") || in.buttonDown("Right")))
    shift = (nextShift(*car).x < 0) == in.buttonDown("Left");
  if (!shift) return;
  if (!car) {
    MouseClicks += 1;
    return;
  }
  engine::Vec3 to = car->position() + nextShift(*car);
  MouseClicks += 1;
  // A shift, not a drive: the body jumps with the object.
  if (auto* body = car->getComponent<engine::Rigidbody2D>()) body->setPosition({to.x, to.y});
  car->setPosition(to);
}

engine::Vec3 CarMovement::nextShift(const engine::GameObject& car) const {
  return car.up() * (std::fmod(MouseClicks, 2.0f) == 0 ? -LANE_SHIFT : LANE_SHIFT);
}

void CameraMovement::onUpdate() {
  if (!driving(*this)) return;
  if (Car) Car->setVelocity(engine::Vec2{0, 1} * speed);
}

}  // namespace game
