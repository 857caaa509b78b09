#include "game/stack/main_menu.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

void MainMenu::show(engine::ObjectRef& panel, bool shown) {
  if (panel) panel->setActive(shown);
}

void MainMenu::onStart() {
  if (slider) slider->setValueWithoutNotify(world().listenerVolume());
}

void MainMenu::ToGame() { world().loadScene("ver2"); }

void MainMenu::Exit() { world().quit(); }

void MainMenu::Back() {
  show(UI_About, false);
  show(UI_HighScore, false);
  show(UI_Setting, false);
  show(UI_MainMenu, true);
}

void MainMenu::HighScore() {
  if (scoreText) scoreText->setText(std::to_string(world().store().getInt("score")));
  show(UI_MainMenu, false);
  show(UI_HighScore, true);
}

void MainMenu::Setting() {
  show(UI_MainMenu, false);
  show(UI_Setting, true);
}

void MainMenu::About() {
  show(UI_MainMenu, false);
  show(UI_About, true);
}

void MainMenu::SettingAudio() {
  if (slider) world().setListenerVolume(slider->value());
}

void MainMenu::Reset() { world().store().setInt("score", 0); }

}  // namespace game
