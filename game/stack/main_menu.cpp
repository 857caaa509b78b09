/*
 * Answers the menu's buttons by hiding one panel and showing another, and passes volume and best
 * score between the widgets and the world.
 */
#include "game/stack/main_menu.h"

#include <string>

#include "game/shared/panels.h"
#include "game/stack/stack_names.h"
#include "platform/core/number_text.h"
#include "platform/core/world.h"

namespace game {

using namespace stack;

void MainMenu::onStart() {
  // Set without notifying, so showing the current volume does not count as a change by the player.
  if (slider) slider->setValueWithoutNotify(world().listenerVolume());
}

void MainMenu::ToGame() { world().loadScene(kPlayScene); }

void MainMenu::Exit() { world().quit(); }

void MainMenu::Back() {
  // Hides all three sub-panels, so one handler serves whichever is open.
  hidePanels({UI_About, UI_HighScore, UI_Setting});
  showPanels({UI_MainMenu});
}

void MainMenu::HighScore() {
  // Read at each opening, so a Reset shows the next time.
  if (scoreText) scoreText->setText(engine::intText(world().store().getInt(kScoreKey)));
  hidePanels({UI_MainMenu});
  showPanels({UI_HighScore});
}

void MainMenu::Setting() {
  hidePanels({UI_MainMenu});
  showPanels({UI_Setting});
}

void MainMenu::About() {
  hidePanels({UI_MainMenu});
  showPanels({UI_About});
}

void MainMenu::SettingAudio() {
  if (slider) world().setListenerVolume(slider->value());
}

void MainMenu::Reset() { world().store().setInt(kScoreKey, 0); }

}  // namespace game
