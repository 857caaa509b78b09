// GameManagerBallJump1: the falling-objects dodger's shell on "GameManager". The scene
// opens frozen behind its start menu; the score label shows the smallest whole number
// not below 5 x the seconds played in this game; GameOver (a dangerous object hit the
// box) shows its panel, asks for the "Default" interstitial and freezes time; Restart
// reloads "QuickCrate" and asks for the "Level Complete" interstitial on its first press.
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"
#include "platform/render/text_label.h"

namespace game {

class GameManagerBallJump1 : public engine::Component {
 public:
  engine::ObjectRef MainMenuUI;                 // start menu panel
  engine::ObjectRef HUD;                        // heads-up display
  engine::ObjectRef GameOverUI;                 // game-over panel
  engine::ComponentRef<engine::TextLabel> p;    // the score label

  void onStart() override;
  void onUpdate() override;

  // Button handlers.
  void StartGameZestor();
  void Restart();
  // Called by a dangerous object that hit the box.
  void GameOver();

  // Scaled seconds played in this game (time stands still behind the menu and the
  // game-over panel).
  float gameClock() const;

 private:
  static constexpr float SCORE_PER_SECOND = 5;

  float Count = 0;          // restart ads asked for by this component
  double clockStart = 0;    // scaled time when this scene opened
};

}  // namespace game
