// MainMenu: the stacking game's main menu. Four panels, one shown at a time (main
// menu, settings, high score, about); it starts the game, quits, shows and resets the
// best score stored under "score" and sets the global volume from a slider. Apart from
// showing the volume in force when the menu opens, it only answers its buttons and its
// slider.
#pragma once

#include "platform/core/component.h"
#include "platform/core/refs.h"
#include "platform/render/slider.h"
#include "platform/render/text_label.h"

namespace game {

class MainMenu : public engine::Component {
 public:
  engine::ComponentRef<engine::TextLabel> scoreText;  // on the high-score panel
  engine::ObjectRef UI_MainMenu;
  engine::ObjectRef UI_Setting;
  engine::ObjectRef UI_HighScore;
  engine::ObjectRef UI_About;
  engine::ComponentRef<engine::Slider> slider;  // volume, 0 silent .. 1 full

  // The slider starts at the volume in force (it lasts while the application runs).
  void onStart() override;

  void ToGame();
  void Exit();
  void Back();
  void HighScore();
  void Setting();
  void About();
  void SettingAudio();
  void Reset();
};

}  // namespace game
