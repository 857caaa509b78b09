// GameManagerSpace: the plate game's shell on "GameManager". The scene opens frozen
// behind the start menu; StartGameZestor runs time and shows the heads-up display; the
// score label follows `Score` every frame; GameOver (called by the fatal collider) shows
// its panel and freezes time, asking for no ad; Restart reloads the scene and asks for
// the "Level Complete" interstitial on its first press only.
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"
#include "platform/render/text_label.h"

namespace game {

class GameManagerSpace : public engine::Component {
 public:
  engine::ObjectRef MainMenuUI;                       // start menu panel
  engine::ObjectRef GameOverUI;                       // game-over panel
  engine::ObjectRef HUD;                              // heads-up display
  float Score = 0;                                    // points; raised by smashed plates
  engine::ComponentRef<engine::TextLabel> ScoreText;  // shows Score

  void onStart() override;
  void onUpdate() override;

  // Button handlers.
  void StartGameZestor();
  void Restart();
  // Ends the game; the fatal collider calls it.
  void GameOver();

 private:
  float Count = 0;  // restart ads asked for by this component
};

}  // namespace game
