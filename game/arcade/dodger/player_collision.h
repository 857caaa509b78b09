// PlayerCollision: lives. Each collision with an object tagged "Obstacles" costs one:
// the first three hide a life icon (L3, then L2, then L1), freeze time, hide the group
// that was hit so continuing does not meet it again, show the mid-run menu and ask for
// that life's ad; the fourth freezes time, shows the game-over panel with the final
// score, hides the heads-up display and asks for the game-over ad.
#pragma once

#include "platform/core/component.h"
#include "platform/core/contacts.h"
#include "platform/core/refs.h"
#include "platform/render/text_label.h"

namespace game {

class PlayerCollision : public engine::Component {
 public:
  float LivesCount = 3;
  engine::ObjectRef L1, L2, L3;  // life icons; L3 goes first
  engine::ObjectRef GameOverUI;
  engine::ComponentRef<engine::TextLabel> LastScore;  // on the game-over panel
  engine::ObjectRef MidMenu;
  engine::ObjectRef HUD;

  void onCollisionEnter2D(const engine::Contact2D& contact) override;

 private:
  void pauseAfterLostLife(engine::GameObject& obstacle, const engine::ObjectRef& icon);
  void gameOver();
};

}  // namespace game
