/*
 * Registers the sideways dodger's components under the names used for their fields and button
 * handlers, and declares the objects, tag and scene they depend on. At run time GameManager9's
 * StartGame flag lets PlayerMovement9 climb, Score9 turns the height into points, and
 * PlayerCollision reads those points when the last life is gone. The names come from the same
 * constants that the run-time lookups use, so the two cannot drift apart.
 */
#include "game/arcade/dodger/dodger_components.h"

#include "game/arcade/dodger/dodger_names.h"
#include "game/arcade/dodger/game_manager9.h"
#include "game/arcade/dodger/player_collision.h"
#include "game/arcade/dodger/player_movement9.h"
#include "game/arcade/dodger/score9.h"
#include "game/road/layer_registration.h"
#include "platform/data/registry.h"

void registerDodgerComponents(engine::ComponentRegistry& r) {
  using namespace game;
  using dodger::kAdsManager;

  // StartGame is a plain flag here, not a handler; StartAfterInstructions and StartMidWay are the
  // handlers that set it.
  r.add<GameManager9>("GameManager9")
      .field("MainMenuUI", &GameManager9::MainMenuUI)
      .field("HUD", &GameManager9::HUD)
      .field("ControlsUI", &GameManager9::ControlsUI)
      .field("MidMenu", &GameManager9::MidMenu)
      .field("StartGame", &GameManager9::StartGame)
      .field("Instructions", &GameManager9::Instructions)
      .handler("Play", &GameManager9::Play)
      .handler("StartAfterInstructions", &GameManager9::StartAfterInstructions)
      .handler("StartMidWay", &GameManager9::StartMidWay)
      .handler("Restart", &GameManager9::Restart)
      .loadsScene(dodger::kSceneName);

  r.add<Score9>("Score9")
      .field("ScoreText", &Score9::ScoreText)
      .field("player", &Score9::player)
      .field("x", &Score9::x);

  // MoveRight and MoveLeft are the held states, and the handlers ending in 1 set them. The body is
  // not a field because onStart takes it from the component's own object.
  r.add<PlayerMovement9>("PlayerMovement9")
      .field("speed", &PlayerMovement9::speed)
      .field("sidewaysForce", &PlayerMovement9::sidewaysForce)
      .field("MoveRight", &PlayerMovement9::MoveRight)
      .field("MoveLeft", &PlayerMovement9::MoveLeft)
      .handler("MoveRight1", &PlayerMovement9::MoveRight1)
      .handler("MoveLeft1", &PlayerMovement9::MoveLeft1)
      .handler("NoVelocity", &PlayerMovement9::NoVelocity)
      .needsObject(dodger::kGameManager);

  // The score object is needed because gameOver copies its x into LastScore.
  r.add<PlayerCollision>("PlayerCollision")
      .field("LivesCount", &PlayerCollision::LivesCount)
      .field("L1", &PlayerCollision::L1)
      .field("L2", &PlayerCollision::L2)
      .field("L3", &PlayerCollision::L3)
      .field("GameOverUI", &PlayerCollision::GameOverUI)
      .field("LastScore", &PlayerCollision::LastScore)
      .field("MidMenu", &PlayerCollision::MidMenu)
      .field("HUD", &PlayerCollision::HUD)
      .needsObject(kAdsManager)
      .needsObject(dodger::kScore)
      .testsTag(dodger::kObstacleTag);

  registerRoadLayer<RoadSpawn>(r, "RoadSpawn");
  registerObstacleLayer<ObstacleSpawner>(r, "ObstacleSpawner");
}
