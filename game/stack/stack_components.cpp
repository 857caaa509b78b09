/*
 * Ties the names used in scene data to the members of the stacking game's components. Each chain
 * lists a class's fields and the handlers that scene buttons and sliders can call. Where a class
 * depends on the ad manager object or on a scene to load, its chain declares that too, using the
 * same constants as the game code.
 */
#include "game/stack/stack_components.h"

#include "game/stack/game_manager_stack.h"
#include "game/stack/main_menu.h"
#include "game/stack/remove_rubble.h"
#include "game/stack/stack_names.h"
#include "game/stack/the_stack_ver2.h"
#include "platform/data/registry.h"

// The strings are the scene's side of the binding: a C++ member can be renamed freely, but
// changing its string breaks scenes that use the old name. OnButtonClick gets its scene name from
// the button, so it is marked as a loading handler instead of being given a fixed scene.
void registerStackComponents(engine::ComponentRegistry& registry) {
  using namespace game;

  // theStack, stackIndex and audio are filled at set-up; a scene value is replaced.
  registry.add<TheStackver2>("TheStackver2")
      .field("count", &TheStackver2::count)
      .field("otherClip", &TheStackver2::otherClip)
      .field("scoreText", &TheStackver2::scoreText)
      .field("gameColors", &TheStackver2::gameColors)
      .field("EndPanel", &TheStackver2::EndPanel)
      .field("stacKMat", &TheStackver2::stacKMat)
      .field("theStack", &TheStackver2::theStack)
      .field("stackBounds", &TheStackver2::stackBounds)
      .field("stackIndex", &TheStackver2::stackIndex)
      .field("scoreCount", &TheStackver2::scoreCount)
      .field("combo", &TheStackver2::combo)
      .field("tileTransition", &TheStackver2::tileTransition)
      .field("tileSpeed", &TheStackver2::tileSpeed)
      .field("secondaryPosition", &TheStackver2::secondaryPosition)
      .field("isMovingOnX", &TheStackver2::isMovingOnX)
      .field("gameOver", &TheStackver2::gameOver)
      .field("desiredPosition", &TheStackver2::desiredPosition)
      .field("lastTilePosition", &TheStackver2::lastTilePosition)
      .field("audio", &TheStackver2::audio)
      .field("startOverlay", &TheStackver2::startOverlay)
      .handler("OnButtonClick", &TheStackver2::OnButtonClick)
      .handlerLoadsScene("OnButtonClick")
      .needsObject(stack::kAdsManager);

  // Restart reloads kPlayScene and then asks the ad manager for an ad, which is why both are
  // declared here.
  registry.add<GameManagerStack>("GameManagerStack")
      .field("MainMenuUI", &GameManagerStack::MainMenuUI)
      .field("GameOverUI", &GameManagerStack::GameOverUI)
      .field("Score", &GameManagerStack::Score)
      .handler("Play", &GameManagerStack::Play)
      .handler("Restart", &GameManagerStack::Restart)
      .needsObject(stack::kAdsManager)
      .loadsScene(stack::kPlayScene);

  // These handlers take no argument, so the scene to load is declared as a constant, not read from
  // a button.
  registry.add<MainMenu>("MainMenu")
      .field("scoreText", &MainMenu::scoreText)
      .field("UI_MainMenu", &MainMenu::UI_MainMenu)
      .field("UI_Setting", &MainMenu::UI_Setting)
      .field("UI_HighScore", &MainMenu::UI_HighScore)
      .field("UI_About", &MainMenu::UI_About)
      .field("slider", &MainMenu::slider)
      .handler("ToGame", &MainMenu::ToGame)
      .handler("Exit", &MainMenu::Exit)
      .handler("Back", &MainMenu::Back)
      .handler("HighScore", &MainMenu::HighScore)
      .handler("Setting", &MainMenu::Setting)
      .handler("About", &MainMenu::About)
      .handler("SettingAudio", &MainMenu::SettingAudio)
      .handler("Reset", &MainMenu::Reset)
      .loadsScene(stack::kPlayScene);

  // It has no settings and works through its collision callback alone, but it still needs a
  // registered name for scenes to use.
  registry.add<RemoveRubble>("RemoveRubble");
}
