// GameManagerBottle: the bottle game's shell on "GameManager". The scene opens frozen
// behind the start menu; StartGame1 runs time and shows the heads-up display; the score
// label follows `score` every frame; Restart asks for the "Level Complete" interstitial
// on every press and reloads the scene.
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"
#include "platform/render/text_label.h"

namespace game {

class GameManagerBottle : public engine::Component {
 public:
  engine::ObjectRef StartMenu;                           // start menu panel
  engine::ObjectRef HUD;                                 // heads-up display
  float score = 0;                                       // points; raised by smashed bottles
  engine::ComponentRef<engine::TextLabel> ActualScore;  // shows score

  void onStart() override;
  void onUpdate() override;

  // Button handlers.
  void StartGame1();
  void Restart();
};

}  // namespace game
