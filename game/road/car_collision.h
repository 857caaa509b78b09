// CarCollision: lives. Each obstacle entering the car's trigger costs one, however many
// arrive in one step. The first three hide a life icon (L3, then L2, then L1), pause on
// the mid-run menu and ask for that life's ad; the fourth ends the game: its ad, time
// frozen, the high score updated, the game-over panel shown and the HUD hidden.
// StartAgain continues and hides the group that was hit, so the car is clear of it.
#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/contacts.h"
#include "platform/core/refs.h"
#include "platform/render/text_label.h"

namespace game {

class CarCollision : public engine::Component {
 public:
  engine::ObjectRef L1, L2, L3;  // life icons; L3 goes first
  engine::ObjectRef MidMenu;
  float count = 3;               // lives left; below 0 the game is over
  engine::ObjectRef ColliderObject;  // the obstacle hit last
  engine::ObjectRef GameOverUI;
  engine::ObjectRef HUD;
  engine::ComponentRef<engine::TextLabel> LivesLeft;
  std::int32_t Lives = 3;        // as shown; always equal to count

  void onTriggerEnter2D(const engine::Contact2D& contact) override;
  void onUpdate() override;

  // Button handler of the mid-run menu's continue button.
  void StartAgain();
  void GameOver() {}

 private:
  void pauseAfterLostLife(const engine::ObjectRef& icon);
};

}  // namespace game
