// Spawn: the obstacle source and the score. Every `respawnTime` seconds of scaled time
// the score `a` rises by 10 (shown in `Score`), then a copy of one template drawn at
// random from `L1` appears at `spawnPoint`, unrotated. The waits stand still while the
// game is frozen, so the first obstacle comes `respawnTime` after the start button.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/object_template.h"
#include "platform/core/refs.h"
#include "platform/render/text_label.h"

namespace game {

class Spawn : public engine::Component {
 public:
  std::vector<engine::TemplateRef> L1;           // obstacle templates; must not be empty
  float respawnTime = 0;                         // seconds between obstacles
  engine::ObjectRef spawnPoint;                  // where obstacles appear
  engine::ComponentRef<engine::TextLabel> Score;  // shows a
  int a = 10;                                    // the score

  void onStart() override;

 private:
  static constexpr int POINTS_PER_OBSTACLE = 10;

  engine::Routine SpawnObstacle();
};

}  // namespace game
