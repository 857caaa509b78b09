/*
 * Runs the ball: a press sets its upward velocity, and trigger contacts are judged by comparing
 * the other object's tag with currentColor, which SetRandomColor changes together with the
 * sprite's tint.
 */
#include "game/arcade/colorswitch/player.h"

#include "game/arcade/colorswitch/colorswitch_names.h"
#include "game/arcade/colorswitch/game_manager_cs.h"
#include "platform/core/contacts.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

using namespace colorswitch;

void Player::onStart() { SetRandomColor(); }

void Player::SetRandomColor() {
  struct Choice {
    std::string_view name;
    const engine::Color* tint;
  };
  const Choice choices[] = {{kCyan, &colorCyan}, {kYellow, &colorYellow}, {kMagenta, &colorMagenta}, {kPink, &colorPink}};
  const Choice& pick = choices[world().random().range(0, 4)];
  currentColor = pick.name;
  if (sr) sr->color = *pick.tint;
}

void Player::onUpdate() {
  const engine::InputState& in = world().input();
  if (!in.buttonDown("Jump") && !in.pointerDown()) return;
  // Setting the velocity, not adding to it, gives a tap the same lift however fast the ball was
  // falling.
  if (rb) rb->setVelocity({0, jumpForce});
}

void Player::onTriggerEnter2D(const engine::Contact2D& contact) {
  engine::GameObject* other = contact.other;
  if (!other) return;
  const std::string& tag = other->tag();
  // Tested before the colour comparison, because this tag matches none of the four colours and
  // would end the game there.
  if (tag == kColorChangerTag) {
    SetRandomColor();
    world().destroy(other);
    return;
  }
  if (tag != currentColor) {
    world().log().info(kGameOverLine);
    if (GameManagerCS* manager = kGameManager.find(*this)) manager->GameOver();
  }
  if (tag == kDestroyerTag) {
    if (GameManagerCS* manager = kGameManager.find(*this)) manager->GameOver();
  }
}

}  // namespace game
