// Road layer: lays copies of the `Road` piece end to end in one column at x = 0, the first
// directly above `Road`, one per interval of scaled time, each removed 30 s after it was
// laid. When a piece falls due while the climbing object (`Car`) is at or below y = 1,
// the layer stops for good. The first piece is laid before the first frame, frozen or not.
//
// RoadSpawn1 (road game) and RoadSpawn (sideways dodger) differ only in the interval.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object_template.h"
#include "platform/core/refs.h"
#include "platform/core/routine.h"
#include "platform/physics2d/collider2d.h"

namespace game {

struct RoadLayerConstants {
  const char* className;  // as the scene names it, for error lines
  float interval;         // seconds of scaled time between two pieces
};

class RoadLayer : public engine::Component {
 public:
  engine::ObjectRef Car;                              // the climbing object
  engine::TemplateRef Road;                           // the piece copied
  float RoadPos = 0;                                  // world y of the next piece
  engine::ComponentRef<engine::BoxCollider2D> Col;    // its height is one piece's length
  float count = 0;

  static constexpr float STOP_HEIGHT = 1;       // at or below: no more road
  static constexpr float PIECE_LIFETIME = 30;   // seconds

  void onCreate() override;
  void onStart() override;
  void Spawn();
  // False once the layer found the climber too low and stopped for good.
  bool laying() const { return !stopped_; }

 protected:
  explicit RoadLayer(RoadLayerConstants constants) : constants_(constants) {}

 private:
  engine::Routine Timer();
  float pieceLength() const;

  RoadLayerConstants constants_;
  bool stopped_ = false;
};

inline constexpr RoadLayerConstants kRoadGameRoad{"RoadSpawn1", 1.1f};
inline constexpr RoadLayerConstants kDodgerRoad{"RoadSpawn", 0.4f};

class RoadSpawn1 final : public RoadLayer {
 public:
  RoadSpawn1() : RoadLayer(kRoadGameRoad) {}
};

class RoadSpawn final : public RoadLayer {
 public:
  RoadSpawn() : RoadLayer(kDodgerRoad) {}
};

}  // namespace game
