// GameManagerCS: the colour-switch jumper's shell on "GameManager". The scene opens
// frozen behind its start menu; Play runs time; GameOver (called by the ball) shows the
// game-over panel, freezes time and asks for the "Default" interstitial, every time it is
// called; Restart reloads the active scene by its build index and asks for the
// "Level Complete" interstitial on every press.
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"

namespace game {

class GameManagerCS : public engine::Component {
 public:
  engine::ObjectRef MainMenuUI;  // start menu panel
  engine::ObjectRef GameOverUI;  // game-over panel

  void onStart() override;

  // Button handlers.
  void Play();
  void Restart();
  // Called by the ball on a fatal contact.
  void GameOver();
};

}  // namespace game
