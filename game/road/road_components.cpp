#include "game/road/road_components.h"

#include "game/road/layer_registration.h"

void registerRoadComponents(engine::ComponentRegistry& r) {
  using namespace game;
  registerRoadLayer<RoadSpawn1>(r, "RoadSpawn1");
  registerObstacleLayer<ObstacleSpawner1>(r, "ObstacleSpawner1");
}
