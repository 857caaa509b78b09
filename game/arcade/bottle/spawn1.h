// Spawn1: a bottle thrower. Every `RespawnTime` seconds of scaled time it throws one
// copy of `Bottle` from its own position, upright; the waits stand still while the game
// is frozen, so nothing is thrown behind the start menu.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object_template.h"

namespace game {

class Spawn1 : public engine::Component {
 public:
  float RespawnTime = 0;       // seconds between two bottles
  float count = 0;             // bottles thrown in the current interval (at most one)
  engine::TemplateRef Bottle;  // the bottle template

  void onStart() override;

 private:
  engine::Routine BottleSpawn();
  void SpawnBottle();
};

}  // namespace game
