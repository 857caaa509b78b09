// OffCourse: on the buggy. Should it ever get below the ground (more than `depth` units
// under the course at its x) or behind the back wall, the game ends there as it does when
// the helmet touches something, once: the buggy never falls out of the world for good.
// Nothing on the course lets it, so this is the net under a fault.
#pragma once

#include "game/arcade/rider/course_builder.h"
#include "game/arcade/rider/game_over_rider.h"
#include "platform/core/component.h"
#include "platform/core/refs.h"

namespace game {

class OffCourse : public engine::Component {
 public:
  engine::ComponentRef<CourseBuilder> course;
  engine::ComponentRef<GameOverRider> gameOver;
  float depth = 6;  // units below the ground

  void onStart() override;
  void onUpdate() override;

  bool ended() const { return ended_; }

 private:
  bool ended_ = false;
};

}  // namespace game
