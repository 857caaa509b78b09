/*
 * Drives the player's body: a fixed climb from the physics step, and steering forces from the
 * frame update while a control is held.
 */
#include "game/arcade/dodger/player_movement9.h"

#include "game/arcade/dodger/dodger_names.h"
#include "game/arcade/dodger/game_manager9.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

using namespace dodger;

void PlayerMovement9::onStart() {
  rb = gameObject().getComponent<engine::Rigidbody2D>();
  if (!rb) world().log().error(gameObject().path() + ": PlayerMovement9 needs a Rigidbody2D on its object");
}

void PlayerMovement9::onFixedUpdate() {
  GameManager9* manager = kGameManager.find(*this);
  if (!rb || !manager || !manager->StartGame) return;
  // The step length scales a velocity here, not a distance: speed 500 with a 0.02 s step climbs at
  // 10 units per second.
  rb->setVelocity({0, speed * world().time().fixedDeltaTime()});
}

void PlayerMovement9::onUpdate() {
  if (!rb) return;
  float push = sidewaysForce * world().time().deltaTime();
  // With both controls held the two forces cancel out.
  if (MoveRight) rb->addForce({push, 0});
  if (MoveLeft) rb->addForce({-push, 0});
}

}  // namespace game
