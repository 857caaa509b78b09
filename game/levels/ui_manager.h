// UIManager: the controller of one level scene. It repairs the stored level progress
// when the level starts, runs the optional tutorial countdown, shows the level number
// and the coins the level is worth, and ends the level: one second after `winner` or
// `loser` is first seen it shows the win or lose panel, advances the level or awards
// the coins, and asks the ad service directly for an interstitial, each exactly once.
// Play, Next and Again load the next level scene by build index. It never touches the
// time scale.
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"
#include "platform/core/routine.h"
#include "platform/render/text_label.h"

namespace game::levels {

class UIManager : public engine::Component {
 public:
  static constexpr int FIRST_LEVEL_INDEX = 1;  // build index of level 1
  // Past the last level the next one is drawn from 2..totalLevels, which needs two.
  static constexpr int MIN_LEVELS = 2;

  engine::ObjectRef HUD;
  engine::ObjectRef Win;
  engine::ObjectRef Lose;
  engine::ObjectRef Tutorial;
  int totalLevels = 0;  // level scenes in the build, at build indices 1..totalLevels
  int coinCount = 0;    // coins this level is worth
  engine::ComponentRef<engine::TextLabel> levelNoCount;
  engine::ComponentRef<engine::TextLabel> timerCount;
  engine::ComponentRef<engine::TextLabel> coinText;
  bool tutorialOn = false;
  float tutorialTimerValue = 0;  // seconds, counted down in place
  bool winner = false;           // not a scene setting: set when the level is won
  bool loser = false;            // not a scene setting: set by GameOver
  bool reset = false;            // wipe the level progress when the level starts

  void onStart() override;
  void onUpdate() override;

  // Button handlers.
  void Play();
  void Next();
  void Again();

 private:
  engine::Routine Delay();
  void loadChosenLevel();

  bool once = false;          // level advance and ad done
  bool coinsAwarded = false;  // the level's coins added to the total
};

}  // namespace game::levels
