/*
 * Carries falling objects from spin to impact: the base class picks the outcome by the tag of what
 * was hit, removes the object and leaves an effect, then calls hitPlayer for a hit on the box,
 * where the two subclasses differ. Contacts with other tags are ignored.
 */
#include "game/arcade/crate/falling_object.h"

#include "game/arcade/crate/crate_names.h"
#include "game/arcade/crate/game_manager_ball_jump1.h"
#include "platform/core/contacts.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

using namespace crate;

void FallingObject::onStart() {
  // The effect is the scene's "OnCollision" as it is at each impact; say so once if the
  // scene lost it.
  kEffect.find(*this);
}

void FallingObject::onUpdate() { gameObject().rotateZ(speed); }

engine::GameObject* FallingObject::leaveEffect() {
  return world().spawn(ColEffect, gameObject().position(), engine::Quat{});
}

void FallingObject::onCollisionEnter2D(const engine::Contact2D& contact) {
  if (!contact.other) return;
  const std::string& tag = contact.other->tag();
  if (tag == kGroundTag) {
    world().destroy(&gameObject());
    if (engine::GameObject* copy = leaveEffect()) world().destroy(copy, GROUND_EFFECT_SECONDS);
  } else if (tag == kPlayerTag) {
    // leaveEffect still reads this object's position and hitPlayer still runs on it, so the order
    // relies on destroy not removing it at once.
    world().destroy(&gameObject());
    leaveEffect();
    hitPlayer();
  }
}

void Enemies::hitPlayer() {
  world().log().info(kDangerLine);
  if (GameManagerBallJump1* manager = kGameManager.find(*this)) manager->GameOver();
}

void Fruits::hitPlayer() { world().log().info(kBonusLine); }

}  // namespace game
