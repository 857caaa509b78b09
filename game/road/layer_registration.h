// Registers a road or obstacle layer class under its scene name, with the fields and
// rules both twins share, so each game registers its own twins the same way.
#pragma once

#include <string>

#include "game/road/obstacle_layer.h"
#include "game/road/road_layer.h"
#include "platform/data/registry.h"

namespace game {

template <class Layer>
void registerRoadLayer(engine::ComponentRegistry& r, std::string name) {
  using L = RoadLayer;
  r.add<Layer>(std::move(name))
      .field("Car", static_cast<engine::ObjectRef Layer::*>(&L::Car))
      .field("Road", static_cast<engine::TemplateRef Layer::*>(&L::Road))
      .field("RoadPos", static_cast<float Layer::*>(&L::RoadPos))
      .field("Col", static_cast<engine::ComponentRef<engine::BoxCollider2D> Layer::*>(&L::Col))
      .field("count", static_cast<float Layer::*>(&L::count));
}

template <class Layer>
void registerObstacleLayer(engine::ComponentRegistry& r, std::string name) {
  using L = ObstacleLayer;
  r.add<Layer>(std::move(name))
      .field("Obstacles", static_cast<std::vector<engine::TemplateRef> Layer::*>(&L::Obstacles),
             engine::MustHoldAtLeast{L::MIN_TEMPLATES})
      .field("player", static_cast<engine::ObjectRef Layer::*>(&L::player))
      .field("spawnPoint", static_cast<engine::Vec3 Layer::*>(&L::spawnPoint))
      .field("spawn", static_cast<bool Layer::*>(&L::spawn))
      .field("previousNo", static_cast<std::int32_t Layer::*>(&L::previousNo));
}

}  // namespace game
