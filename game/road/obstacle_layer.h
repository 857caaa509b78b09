// Obstacle layer: every 1.5 s of scaled time it logs "Coroutine" and makes one spawn
// attempt. The first group goes to (X, Y0); each later one above the last group spawned,
// by that group's collider height plus a random gap. Groups are laid only while the
// player's x is below 40; the template is drawn from every entry of `Obstacles` but the
// last, and a draw equal to the previous one skips the attempt (no second draw). Each
// group is removed 30 s after it was spawned.
//
// The last group's y and collider height are kept when it is spawned, so an attempt
// after it was removed places the next group as if it were still there. `lastPlatform`
// holds only the groups still in the scene, so it stays small however long the run.
//
// ObstacleSpawner1 (road game) and ObstacleSpawner (sideways dodger) differ only in X, Y0
// and the gap.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object_template.h"
#include "platform/core/refs.h"
#include "platform/core/routine.h"

namespace game {

struct ObstacleLayerConstants {
  const char* className;  // as the scene names it, for error lines
  float x;                // of every spawn point
  float firstY;           // of the first spawn point
  float gapMin, gapMax;   // added to the last group's height: the gap above it
};

class ObstacleLayer : public engine::Component {
 public:
  std::vector<engine::TemplateRef> Obstacles;   // group templates; all but the last are drawn
  std::vector<engine::ObjectRef> lastPlatform;  // groups spawned and still in the scene
  engine::ObjectRef player;
  engine::Vec3 spawnPoint{};
  engine::ObjectRef a;           // the group spawned last
  engine::TemplateRef b;         // the template of the current spawn
  bool spawn = true;
  std::int32_t previousNo = 0;

  static constexpr float PERIOD = 1.5f;          // seconds between attempts
  static constexpr float MAX_PLAYER_X = 40;      // at or beyond: no groups
  static constexpr float GROUP_LIFETIME = 30;    // seconds
  // Fewer templates can never spawn: the last is never drawn, and the one index left
  // always equals the previous one.
  static constexpr std::size_t MIN_TEMPLATES = 3;

  void onStart() override;
  void SpawnNext();
  // Groups spawned since the scene opened.
  int spawned() const { return spawned_; }

 protected:
  explicit ObstacleLayer(ObstacleLayerConstants constants) : constants_(constants) {}

 private:
  engine::Routine Spawn();

  ObstacleLayerConstants constants_;
  int spawned_ = 0;
  float lastY_ = 0;       // world y of the group spawned last
  float lastHeight_ = 0;  // its collider height, unscaled
};

inline constexpr ObstacleLayerConstants kRoadGameObstacles{"ObstacleSpawner1", -6.4f, 215, 100, 200};
inline constexpr ObstacleLayerConstants kDodgerObstacles{"ObstacleSpawner", -3.73f, 70, 10, 25};

class ObstacleSpawner1 final : public ObstacleLayer {
 public:
  ObstacleSpawner1() : ObstacleLayer(kRoadGameObstacles) {}
};

class ObstacleSpawner final : public ObstacleLayer {
 public:
  ObstacleSpawner() : ObstacleLayer(kDodgerObstacles) {}
};

}  // namespace game
