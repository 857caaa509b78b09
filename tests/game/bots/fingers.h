// The hands the table's players play with: random taps from a fixed seed, a finger that
// goes down once and then drags, as a drag joystick is steered, and keys held down.
#pragma once

#include <cmath>
#include <random>
#include <set>
#include <string>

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

// Keys held down: `hold` presses the named keys not yet down and lets go of the others,
// in the coming frame.
class HeldKeys {
 public:
  void hold(GameRun& run, const std::set<std::string>& keys) {
    for (const std::string& k : held_)
      if (!keys.count(k)) run.keyUp(k);
    for (const std::string& k : keys)
      if (!held_.count(k)) run.keyDown(k);
    held_ = keys;
  }
  void release(GameRun& run) { hold(run, {}); }
  // Steers as a drag of `d` would (x right, y up, the whole shortened to length 1): the
  // arrows move at full speed, straight or diagonally, so each frame holds the ones whose
  // way best pays off what the frames before owed to `d`, and a short drag becomes a
  // player's taps of the arrows.
  void steer(GameRun& run, engine::Vec2 d) {
    if (float length = d.length(); length > 1) d = d * (1 / length);
    owed_ = owed_ + d;
    int bestX = 0, bestY = 0;
    float bestMiss = owed_.length();
    for (int x = -1; x <= 1; ++x)
      for (int y = -1; y <= 1; ++y) {
        engine::Vec2 way{static_cast<float>(x), static_cast<float>(y)};
        if (x != 0 && y != 0) way = way * 0.70710678f;
        if (float miss = (owed_ - way).length(); miss < bestMiss) bestMiss = miss, bestX = x, bestY = y;
      }
    std::set<std::string> keys;
    if (bestX) keys.insert(bestX > 0 ? "Right" : "Left");
    if (bestY) keys.insert(bestY > 0 ? "Up" : "Down");
    engine::Vec2 way{static_cast<float>(bestX), static_cast<float>(bestY)};
    owed_ = owed_ - (bestX && bestY ? way * 0.70710678f : way);
    // What a full-speed frame cannot pay back soon is let go, or it steers long after.
    if (float left = owed_.length(); left > 0.5f) owed_ = owed_ * (0.5f / left);
    hold(run, keys);
  }

 private:
  std::set<std::string> held_;
  engine::Vec2 owed_{};
};

}  // namespace bots
