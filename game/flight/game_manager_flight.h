// GameManager_1 / GameManager11: the flight game's shell, on "GameManager". The scene
// opens frozen on the start menu; the start button runs time and brings the tutorial;
// lives lost are read every frame: at 2, 1 and 0 one icon goes and the game pauses once
// on the mid-run menu with an interstitial; below 0 the game is over. Several lives lost
// between two frames skip the steps of the values passed over.
#pragma once

#include "game/flight/flight_variant.h"
#include "platform/core/component.h"
#include "platform/core/refs.h"
#include "platform/render/text_label.h"

namespace game {
namespace flight {

template <class V>
class FlightManager : public engine::Component {
 public:
  float LivesCount = 3;                               // lives left; below 0 the game is over
  engine::ObjectRef L1;                               // life icon hidden at 2 lives
  engine::ObjectRef L2;                               // life icon hidden at 1 life
  engine::ObjectRef L3;                               // life icon hidden at 0 lives
  engine::ObjectRef GameOverUI;                       // game-over panel
  engine::ObjectRef HUD;                              // heads-up display
  engine::ObjectRef ControlsUI;                       // the turn buttons
  engine::ObjectRef StartMenu;                        // start menu
  engine::ComponentRef<engine::TextLabel> HighScore;  // the stored best, at game over
  engine::ComponentRef<engine::TextLabel> Score1;     // this game's score, at game over
  engine::ObjectRef Tutorial;                         // tutorial panel
  int x = 0;                                          // game-over ads asked for (at most 1)
  engine::ObjectRef MidMenu;                          // pause after a lost life
  int p1 = 2;                                         // pauses allowed at 0 lives, plus one
  int p2 = 2;                                         // pauses allowed at 1 life, plus one
  int p3 = 2;                                         // pauses allowed at 2 lives, plus one

  void onStart() override;
  void onUpdate() override;

  // Button handlers.
  void StartGame1();
  void StartAfterTutorial();
  void PauseStart();
  void Restart1();

 private:
  using AdOperation = void (V::Spawner::*)();
  // At `lives` lives: hide the icon; with allowance left, pause and call the ad operation.
  void lifeStep(float lives, const engine::ObjectRef& icon, int& allowance, AdOperation ad);
  void gameOverStep();
};

}  // namespace flight

class GameManager_1 final : public flight::FlightManager<flight::FirstVariant> {};
class GameManager11 final : public flight::FlightManager<flight::SecondVariant> {};

}  // namespace game
