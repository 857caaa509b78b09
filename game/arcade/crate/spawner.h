// Spawner: drops one of its templates, chosen at random, every SpawnRate seconds of
// scaled time, at its own position turned 45 degrees.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object_template.h"
#include "platform/core/routine.h"

namespace game {

class Spawner : public engine::Component {
 public:
  std::vector<engine::TemplateRef> Enemy;  // dangerous and bonus templates
  float SpawnRate = 1;                     // seconds between two drops

  void onStart() override;

 private:
  static constexpr float DROP_TURN = 45;  // degrees about z

  engine::Routine Spawn();
};

}  // namespace game
