#include "game/arcade/rider/rider_components.h"

#include "game/arcade/rider/camera_controller.h"
#include "game/arcade/rider/car_controller.h"
#include "game/arcade/rider/game_manager_rider.h"
#include "game/arcade/rider/game_over_rider.h"
#include "game/arcade/rider/rider_names.h"
#include "game/arcade/rider/rolling_wheel.h"
#include "platform/data/registry.h"

void registerRiderComponents(engine::ComponentRegistry& r) {
  using namespace game;
  using namespace game::rider;

  r.add<GameManagerRider>("GameManagerRider")
      .field("MainMenuUI", &GameManagerRider::MainMenuUI)
      .handler("Play", &GameManagerRider::Play)
      .handler("Restart", &GameManagerRider::Restart)
      .needsObject(kAdsManager)
      .loadsScene(kSceneName);

  r.add<CarController>("CarController")
      .field("rb", &CarController::rb)
      .field("speed", &CarController::speed)
      .field("rotationSpeed", &CarController::rotationSpeed);

  r.add<GameOverRider>("GameOverRider").field("GameOverUI", &GameOverRider::GameOverUI);

  r.add<CameraController>("CameraController")
      .field("target", &CameraController::target)
      .field("offset", &CameraController::offset);

  r.add<RollingWheel>("RollingWheel").field("radius", &RollingWheel::radius, engine::ranges::kWorldSize);
}
