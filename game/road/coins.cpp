#include "game/road/coins.h"

#include "game/road/game_manager12.h"
#include "game/road/road_names.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

using namespace road;

void Coins::onTriggerEnter2D(const engine::Contact2D& contact) {
  engine::GameObject* other = contact.otherBody ? contact.otherBody : contact.other;
  // The coin is destroyed at the frame's end; a second contact before then is the same pickup.
  if (taken_ || !other || other->tag() != kPlayerTag) return;
  taken_ = true;
  if (GameManager12* manager = kGameManager.find(*this)) manager->CoinsCount += 1;
  // A change, not a value: another window's pickups and purchases in the meantime stand.
  world().store().addInt(kTotalCoinsKey, 1, /*atLeast=*/0);
  world().destroy(&gameObject());
}

}  // namespace game
