/*
 * Describes the rider's components to the engine's registry, one chained call per class, pairing
 * each text name with a member pointer. The names are separate from the C++ identifiers, so
 * renaming a member does not change the name registered for it.
 */
#include "game/arcade/rider/rider_components.h"

#include "game/arcade/rider/camera_controller.h"
#include "game/arcade/rider/car_controller.h"
#include "game/arcade/rider/course_builder.h"
#include "game/arcade/rider/distance_meter.h"
#include "game/arcade/rider/game_manager_rider.h"
#include "game/arcade/rider/game_over_rider.h"
#include "game/arcade/rider/off_course.h"
#include "game/arcade/rider/rider_names.h"
#include "game/arcade/rider/rolling_wheel.h"
#include "platform/data/registry.h"

void registerRiderComponents(engine::ComponentRegistry& r) {
  using namespace game;
  using namespace game::rider;

  // Restart uses these same two constants for its ad request and its reload, so what is declared
  // here follows what it does.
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

  // End() is not registered as a handler, since OffCourse calls it directly.
  r.add<GameOverRider>("GameOverRider").field("GameOverUI", &GameOverRider::GameOverUI);

  r.add<CameraController>("CameraController")
      .field("target", &CameraController::target)
      .field("offset", &CameraController::offset);

  r.add<RollingWheel>("RollingWheel").field("radius", &RollingWheel::radius, engine::ranges::kWorldSize);

  r.add<CourseBuilder>("CourseBuilder")
      .field("car", &CourseBuilder::car)
      .field("Piece", &CourseBuilder::Piece)
      .field("Marker", &CourseBuilder::Marker)
      .field("Cloud", &CourseBuilder::Cloud)
      .field("BackWall", &CourseBuilder::BackWall)
      .field("seed", &CourseBuilder::seed)
      .field("pointsPerPiece", &CourseBuilder::pointsPerPiece, engine::mustBePositive)
      .field("ahead", &CourseBuilder::ahead, engine::mustBePositive)
      .field("behind", &CourseBuilder::behind, engine::mustBePositive)
      .field("fillDepth", &CourseBuilder::fillDepth)
      .field("markerEvery", &CourseBuilder::markerEvery)
      .field("hardAfter", &CourseBuilder::hardAfter);

  // OffCourse subtracts depth from the ground height, so it has to be positive: with -1 and ground
  // at 2, a buggy at y = 2.5 would already end the game.
  r.add<OffCourse>("OffCourse")
      .field("course", &OffCourse::course)
      .field("gameOver", &OffCourse::gameOver)
      .field("depth", &OffCourse::depth, engine::mustBePositive);

  // The start position and the count are run-time state, so only the target is registered.
  r.add<DistanceMeter>("DistanceMeter").field("target", &DistanceMeter::target);
}
