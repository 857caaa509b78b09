/*
 * Adds the road game's component classes to a registry, all in one function. Most classes get an
 * entry under a string name, with calls chained to it that add fields and handlers as member
 * pointers, each under its own string, and then the scene objects, tags or scene the class relies
 * on. The two spawner layers go through helper templates instead of a chain. The function keeps no
 * state of its own; everything goes into the registry passed in.
 */
#include "game/road/road_components.h"

#include "game/road/car_collision.h"
#include "game/road/car_movement.h"
#include "game/road/coins.h"
#include "game/road/game_manager12.h"
#include "game/road/initializer.h"
#include "game/road/layer_registration.h"
#include "game/road/road_names.h"
#include "game/road/score12.h"
#include "game/road/shop_manager.h"

// The strings are separate from the C++ identifiers, so renaming a member changes only the
// pointer; the string beside it must stay as long as a scene refers to it.
void registerRoadComponents(engine::ComponentRegistry& r) {
  using namespace game;
  registerRoadLayer<RoadSpawn1>(r, "RoadSpawn1");
  registerObstacleLayer<ObstacleSpawner1>(r, "ObstacleSpawner1");

  // The casts fix the pointers' class as CarMovement. For an inherited member, C++ gives the
  // pointer the base class's type, which a template deducing the class would then see instead.
  r.add<CarMovement>("CarMovement")
      .field("Car", &CarMovement::Car)
      .field("speed", static_cast<float CarMovement::*>(&CarMovement::speed))
      .field("CarT", &CarMovement::CarT)
      .field("MouseClicks", &CarMovement::MouseClicks)
      .handler("SpeedUpRepeat", static_cast<void (CarMovement::*)()>(&CarMovement::SpeedUpRepeat))
      .needsObject(road::kGameManager);

  // The speed member belongs to each object, so a value set here does not reach CarMovement; both
  // need the same one for the camera to keep pace with the car.
  r.add<CameraMovement>("CameraMovement")
      .field("Car", &CameraMovement::Car)
      .field("speed", static_cast<float CameraMovement::*>(&CameraMovement::speed))
      .handler("SpeedUpRepeat", static_cast<void (CameraMovement::*)()>(&CameraMovement::SpeedUpRepeat))
      .needsObject(road::kGameManager);

  // All three needed objects are the scene object GameManager; they differ in the component sought
  // on it: GameManager12, Score12 or VungleAdsPlay.
  r.add<CarCollision>("CarCollision")
      .field("L1", &CarCollision::L1)
      .field("L2", &CarCollision::L2)
      .field("L3", &CarCollision::L3)
      .field("MidMenu", &CarCollision::MidMenu)
      .field("count", &CarCollision::count)
      .field("GameOverUI", &CarCollision::GameOverUI)
      .field("HUD", &CarCollision::HUD)
      .field("LivesLeft", &CarCollision::LivesLeft)
      .field("Lives", &CarCollision::Lives)
      .handler("StartAgain", &CarCollision::StartAgain)
      .handler("GameOver", &CarCollision::GameOver)
      .needsObject(road::kGameManager)
      .needsObject(road::kScore)
      .needsObject(road::kAds)
      .testsTag(road::kObstacleTag);

  r.add<GameManager12>("GameManager12")
      .field("StartMenu", &GameManager12::StartMenu)
      .field("Shop", &GameManager12::Shop)
      .field("StartGame", &GameManager12::StartGame)
      .field("HUD", &GameManager12::HUD)
      .field("CoinsCount", &GameManager12::CoinsCount)
      .field("TotalCoins", &GameManager12::TotalCoins)
      .field("CoinsNumberDisplay", &GameManager12::CoinsNumberDisplay)
      .field("TotalCoinsDisplay", &GameManager12::TotalCoinsDisplay)
      .handler("GameStart", &GameManager12::GameStart)
      .handler("Restart", &GameManager12::Restart)
      .handler("ShopUI", &GameManager12::ShopUI)
      .handler("BackButton", &GameManager12::BackButton)
      .loadsScene(road::kSceneName);

  r.add<Score12>("Score12")
      .field("player", &Score12::player)
      .field("YourScore", &Score12::YourScore)
      .field("YourScoreInt", &Score12::YourScoreInt)
      .field("HighScore", &Score12::HighScore)
      .field("HighScoreInt", &Score12::HighScoreInt)
      .field("YourScore1", &Score12::YourScore1);

  r.add<Coins>("Coins")
      .field("CoinsEffect", &Coins::CoinsEffect)
      .needsObject(road::kGameManager)
      .testsTag(road::kPlayerTag);

  // The page, the ownership and the chosen car are not fields, because ShopManager reads them from
  // the store.
  r.add<ShopManager>("ShopManager")
      .field("LeftButton", &ShopManager::LeftButton)
      .field("RightButton", &ShopManager::RightButton)
      .field("Car1", &ShopManager::Car1)
      .field("Car2", &ShopManager::Car2)
      .field("BuyButton", &ShopManager::BuyButton)
      .field("CarSelect1", &ShopManager::CarSelect1)
      .field("CarSelect2", &ShopManager::CarSelect2)
      .field("CarSelected1", &ShopManager::CarSelected1)
      .field("CarSelected2", &ShopManager::CarSelected2)
      .field("ActualCarImage", &ShopManager::ActualCarImage)
      .field("CarSprite1", &ShopManager::CarSprite1)
      .field("CarSprite2", &ShopManager::CarSprite2)
      .field("CarLook1", &ShopManager::CarLook1)
      .field("CarLook2", &ShopManager::CarLook2)
      .handler("ShopRightButton", &ShopManager::ShopRightButton)
      .handler("ShopLeftButton", &ShopManager::ShopLeftButton)
      .handler("Buy", &ShopManager::Buy)
      .handler("Select1", &ShopManager::Select1)
      .handler("Select2", &ShopManager::Select2);

  r.add<Initializer>("Initializer");
}
