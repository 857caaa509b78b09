/*
 * Drives the car and the camera up the world while StartGame is true, and moves the car between
 * two lanes on taps. Both classes ask the same helper, so they start and stop together.
 */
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
  if (!world().input().pointerDown()) return;
  // Tap 0 shifts by -28 and tap 1 by +28, so every two taps cancel out.
  float parity = std::fmod(MouseClicks, 2.0f);
  MouseClicks += 1;
  engine::GameObject* car = CarT.get();
  if (!car) return;
  engine::Vec3 axis = car->up() * (parity == 0 ? -LANE_SHIFT : LANE_SHIFT);
  engine::Vec3 to = car->position() + axis;
  // A shift, not a drive: the body jumps with the object.
  if (auto* body = car->getComponent<engine::Rigidbody2D>()) body->setPosition({to.x, to.y});
  car->setPosition(to);
}

void CameraMovement::onUpdate() {
  if (!driving(*this)) return;
  if (Car) Car->setVelocity(engine::Vec2{0, 1} * speed);
}

}  // namespace game
