/*
 * Lays road as a chain: onCreate sets the first height, onStart calls Spawn, and Spawn starts
 * Timer, which waits and calls Spawn again. The chain ends when Spawn returns early.
 */
#include "game/road/road_layer.h"

#include <string>

#include "game/shared/panels.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

float RoadLayer::pieceLength() const { return Col ? Col->size().y : 0; }

void RoadLayer::onCreate() {
  const engine::GameObject* road = Road ? Road->prototype() : nullptr;
  // With Road at y 10 and a piece length of 20, the first copy goes to 30.
  RoadPos = (road ? road->position().y : 0) + pieceLength();
  count = 0;
}

void RoadLayer::onStart() {
  const std::string name = constants_.className;
  if (!Col) reportUnset(*this, name + ".Col");
  if (!Road) reportUnset(*this, name + ".Road");
  Spawn();
}

void RoadLayer::Spawn() {
  engine::GameObject* car = Car.get();
  // A missing car counts as too low.
  if (!car || car->position().y <= STOP_HEIGHT) {
    stopped_ = true;
    return;
  }
  if (engine::GameObject* piece = world().spawn(Road, {0, RoadPos, 0})) world().destroy(piece, PIECE_LIFETIME);
  // Read anew for every piece, so a collider resized in play takes effect at once.
  RoadPos += pieceLength();
  startRoutine(Timer());
}

engine::Routine RoadLayer::Timer() {
  co_await engine::WaitSeconds{constants_.interval};
  Spawn();
}

}  // namespace game
