// PlateSpawner: one per spawn point. Every `WaitTime` seconds of scaled time it puts out
// one copy of `plate` at `spawnPoint`, unrotated; the waits stand still while the game
// is frozen, so no plate comes behind the start menu.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object_template.h"
#include "platform/core/refs.h"

namespace game {

class PlateSpawner : public engine::Component {
 public:
  engine::TemplateRef plate;    // the plate template
  float WaitTime = 0;           // seconds between two plates
  engine::ObjectRef spawnPoint;  // where plates appear

  void onStart() override;

 private:
  engine::Routine SpawnStart();
};

}  // namespace game
