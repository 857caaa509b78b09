/*
 * Makes the ball catcher's classes available by name, with their scene fields, button handlers and
 * rules on how they may be used. The drop loop, the catcher and the level controller work as
 * single instances that find each other by type or reference.
 */
#include "game/levels/levels_components.h"

#include "game/levels/ball_controller.h"
#include "game/levels/catch_target.h"
#include "game/levels/check_collosion.h"
#include "game/levels/game_manager.h"
#include "game/levels/game_over.h"
#include "game/levels/levels_names.h"
#include "game/levels/singleton.h"
#include "game/levels/ui_manager.h"
#include "platform/data/registry.h"

void registerLevelsComponents(engine::ComponentRegistry& r) {
  using namespace game::levels;
  // Other components find this one by type alone, through findComponent<UIManager>(), so a second
  // instance would leave it unclear whose winner flag they read.
  r.add<UIManager>("UIManager")
      .field("HUD", &UIManager::HUD)
      .field("Win", &UIManager::Win)
      .field("Lose", &UIManager::Lose)
      .field("Tutorial", &UIManager::Tutorial)
      .field("totalLevels", &UIManager::totalLevels,
             engine::CountsBuildScenes{.from = UIManager::FIRST_LEVEL_INDEX, .atLeast = UIManager::MIN_LEVELS})
      .field("coinCount", &UIManager::coinCount)
      .field("levelNoCount", &UIManager::levelNoCount)
      .field("timerCount", &UIManager::timerCount)
      .field("coinText", &UIManager::coinText)
      .field("tutorialOn", &UIManager::tutorialOn)
      .field("tutorialTimerValue", &UIManager::tutorialTimerValue)
      .field("reset", &UIManager::reset)
      .handler("Play", &UIManager::Play)
      .handler("Next", &UIManager::Next)
      .handler("Again", &UIManager::Again)
      .uniqueInScene();

  r.add<Singleton>("Singleton");

  // ballDelay refills the drop countdown. At 0 a ball would fall every second frame, and below 0
  // on every frame.
  r.add<GameManager>("GameManager")
      .field("player", &GameManager::player)
      .field("Controller", &GameManager::Controller)
      .field("ball", &GameManager::ball)
      .field("ballDelay", &GameManager::ballDelay, engine::mustBePositive)
      .field("HighScore", &GameManager::HighScore)
      .field("Reset", &GameManager::Reset)
      .uniqueInScene();

  r.add<GameOver>("GameOver")
      .field("_gameOver", &GameOver::_gameOver)
      .field("play", &GameOver::play)
      .testsTag(kBallTag)
      .uniqueInScene();

  // Objects entering the trigger without kBallTag are ignored, so balls must carry that tag to
  // score.
  r.add<CheckCollosion>("CheckCollosion")
      .field("score", &CheckCollosion::score)
      .field("highScore", &CheckCollosion::highScore)
      .field("s1", &CheckCollosion::s1)
      .field("s2", &CheckCollosion::s2)
      .testsTag(kBallTag)
      .uniqueInScene();

  // The class default of 0 is not positive, so each level has to supply its own target.
  r.add<CatchTarget>("CatchTarget")
      .field("target", &CatchTarget::target, engine::mustBePositive);

  r.add<BallController>("BallController");
}
