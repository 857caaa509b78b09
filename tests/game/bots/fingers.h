// The hands the table's players play with: random taps from a fixed seed, and a finger
// that goes down once and then drags, as a drag joystick is steered.
#pragma once

#include <random>

#include "platform/core/math.h"
#include "platform/input/input_state.h"
#include "tests/support/game_run.h"

namespace bots {

// Taps at random places of the screen at random moments, from a fixed seed: about
// `perSecond` taps a second.
class RandomTaps {
 public:
  explicit RandomTaps(float perSecond, unsigned seed = 7) : perSecond_(perSecond), rng_(seed) {}
  void frame(GameRun& run, float yFrom = 200, float yTo = 1240) {
    if (std::uniform_real_distribution<float>(0, 1)(rng_) * 60 > perSecond_) return;
    run.tap(std::uniform_real_distribution<float>(40, 680)(rng_),
            std::uniform_real_distribution<float>(yFrom, yTo)(rng_));
  }

 private:
  float perSecond_;
  std::mt19937 rng_;
};

// A finger of its own that drags from where it first went down: `toward` puts it `d`
// world units (at 100 pixels each) from there, in the coming frame.
class DragFinger {
 public:
  explicit DragFinger(engine::Vec2 downAt = {360, 900}, int finger = 0)
      : downAt_(downAt), finger_(finger) {}
  void toward(GameRun& run, engine::Vec2 d) {
    auto& in = run.world().input();
    if (!down_) {
      in.queue({engine::InputEvent::Kind::PointerDown, downAt_, {}, finger_});
      down_ = true;
      return;
    }
    in.queue({engine::InputEvent::Kind::PointerMove,
              {downAt_.x + d.x * 100, downAt_.y - d.y * 100},
              {},
              finger_});
  }
  void lift(GameRun& run) {
    if (!down_) return;
    run.world().input().queue({engine::InputEvent::Kind::PointerUp, downAt_, {}, finger_});
    down_ = false;
  }

 private:
  engine::Vec2 downAt_;
  int finger_;
  bool down_ = false;
};

}  // namespace bots
