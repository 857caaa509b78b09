// The table's tap games: the bottle and plate smashers, the flip runner, the pin shooter
// and the colour switch, each with its careless and its good player.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "game/arcade/bottle/bottle_components.h"
#include "game/arcade/colorswitch/colorswitch_components.h"
#include "game/arcade/colorswitch/player.h"
#include "game/arcade/colorswitch/rotator_cs.h"
#include "game/arcade/flip/flip_components.h"
#include "game/arcade/pins/pins_components.h"
#include "game/arcade/plate/plate_components.h"
#include "game/shared/shared_components.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "tests/game/bots/bot_table.h"
#include "tests/game/bots/fingers.h"

namespace bots {

using engine::GameObject;

// An arcade game whose round starts on StartButton and ends on Canvas/GameOver, with its
// score on the HUD.
class Arcade : public Play {
 public:
  Arcade(const char* build, engine::Runtime::Registrar registrar, const char* score = "Canvas/HUD/Score")
      : run_(build, {registrar, registerSharedComponents}), score_(score) {
    run_.frames(1);
  }
  GameRun& run() override { return run_; }
  void start() override { run_.click("StartButton"); }
  bool over() override { return run_.shown("Canvas/GameOver"); }
  int score() override { return numberIn(run_, score_); }
  void idle(int) {}

 protected:
  GameRun run_;
  const char* score_;
};

// Taps whatever of `name` is in view, highest first: the bottle and plate smashers.
class Smasher : public Arcade {
 public:
  Smasher(const char* build, engine::Runtime::Registrar registrar, const char* target)
      : Arcade(build, registrar), target_(target) {}
  void smashes(int) {
    GameObject* best = nullptr;
    for (GameObject* o : run_.world().allObjects())
      if (o->name() == target_ && o->activeInHierarchy() && std::abs(o->position().x) < 3.4f &&
          o->position().y > -5.2f && o->position().y < 6.2f && (!best || o->position().y < best->position().y))
        best = o;
    if (best) run_.tapOn(best);
  }

 private:
  std::string target_;
};
struct Bottle : Smasher {
  Bottle() : Smasher("bottle", registerBottleComponents, "Bottle") {}
};
struct Plate : Smasher {
  Plate() : Smasher("plate", registerPlateComponents, "Plate") {}
};

// The flip runner: flips to the other lane when an obstacle comes near in its own and the
// other lane is clearer.
class Flip : public Arcade {
 public:
  Flip() : Arcade("flip", registerFlipComponents) {}
  void flips(int) {
    GameObject* me = run_.find("Player");
    if (!me) return;
    const float x = me->position().x, y = me->position().y;
    float mine = 1e9f, other = 1e9f;  // how far ahead the nearest obstacle is, in each lane
    for (GameObject* o : run_.world().findObjectsWithTag("Obstacles")) {
      auto* shape = o->getComponent<engine::Collider2D>();
      if (!shape) continue;
      // An obstacle's object stands in the middle; its collider lies over one lane.
      float at = o->position().x + shape->offset().x, ahead = o->position().y - y;
      if (ahead < -1.2f) continue;
      float& lane = (at < 0) == (x < 0) ? mine : other;
      lane = std::min(lane, ahead);
    }
    if (mine < 2.6f && other > mine + 0.8f && --cooldown_ <= 0) {
      run_.click("TapArea");
      cooldown_ = 12;
    }
  }

 private:
  int cooldown_ = 0;
};

// The pin shooter: shoots only while no pin in the wheel is near the bottom, where the
// new one goes in, nor comes there while it flies.
class Pins : public Arcade {
 public:
  Pins() : Arcade("pins", registerPinsComponents) {}
  // Shoots every 0.3 s whatever the wheel holds.
  void shootsOn(int frame) {
    if (frame % 18 == 0) run_.click("ShootButton");
  }
  void shootsClear(int) {
    GameObject* wheel = run_.find("Target");
    if (!wheel) return;
    float turn = wheel->zRotation();
    float perFrame = std::remainder(turn - lastTurn_, 360.0f);
    lastTurn_ = turn;
    if (--cooldown_ > 0) return;
    for (GameObject* pin : wheel->children()) {
      if (pin->name() != "Pin") continue;
      engine::Vec3 d = pin->position() - wheel->position();
      float angle = std::atan2(d.y, d.x) * 180 / 3.14159265f;
      // Where it will be over the next quarter second, checked every few frames.
      for (int f = 0; f <= 15; f += 3) {
        float at = std::remainder(angle + perFrame * f + 90, 360.0f);
        if (std::abs(at) < 22) return;
      }
    }
    run_.click("ShootButton");
    cooldown_ = 14;
  }

 private:
  float lastTurn_ = 0;
  int cooldown_ = 0;
};

// The colour switch. The good player hovers below the next ring and goes through it only
// when a simulated climb (taps whenever it falls below the ring's far side) meets its
// own colour at both crossings, from the rings' turn and the ball's fall.
class ColorSwitch : public Arcade {
 public:
  ColorSwitch() : Arcade("colorswitch", registerColorSwitchComponents, "Canvas/HUD/Rings") {}
  void climbs(int) {
    GameObject* ball = run_.find("Player");
    if (!ball) return;
    auto* body = ball->getComponent<engine::Rigidbody2D>();
    const float y = ball->position().y, vy = body->velocity().y;
    GameObject* ring = nextRing(y);
    if (!ring) return;
    const float ringY = ring->position().y;
    if (!going_ && clearThrough(*ring, y, vy)) going_ = true;
    const float aim = going_ ? ringY + kOuter + kBall + 0.3f : ringY - kOuter - kBall - kRise - 0.25f;
    if (vy <= 0.5f && y < aim) tap();
    if (going_ && y - kBall > ringY + kOuter) going_ = false;
  }

 private:
  static constexpr float kOuter = 2.0f;  // widest ring's outer radius
  static constexpr float kBall = 0.22f;
  static constexpr float kJump = 7.5f;
  static constexpr float kRise = kJump * kJump / (2 * 9.81f * 2.2f);

  void tap() { run_.tap(360, 1000); }

  // The lowest ring whose far side the ball is not yet clear of.
  GameObject* nextRing(float y) {
    GameObject* next = nullptr;
    for (int k = 0; k < 60; ++k) {
      GameObject* r = run_.find("Ring" + std::to_string(k));
      if (r && r->position().y + kOuter + kBall > y && (!next || r->position().y < next->position().y)) next = r;
    }
    return next;
  }
  // The colour of the ring's band at world angle `degrees`, `t` seconds from now.
  static std::string colourAt(GameObject& ring, float degrees, float t) {
    float speed = ring.getComponent<game::RotatorCS>()->speed;
    float local = std::remainder(degrees - ring.zRotation() - speed * t, 360.0f);
    if (local < 0) local += 360;
    int quadrant = static_cast<int>(local / 90) % 4;
    GameObject* arc = ring.children()[quadrant];
    return arc->tag();
  }
  // Whether a climb begun now passes the ring on its own colour, at both crossings.
  bool clearThrough(GameObject& ring, float y, float vy) {
    const std::string mine = run_.find("Player")->getComponent<game::Player>()->currentColor;
    const float ringY = ring.position().y, g = 9.81f * 2.2f, dt = 1 / 120.0f;
    const float aim = ringY + kOuter + kBall + 0.3f;
    vy = kJump;  // the tap that begins the climb
    for (float t = 0; t < 2.5f; t += dt) {
      if (vy <= 0.5f && y < aim) vy = kJump;
      y += vy * dt;
      vy -= g * dt;
      if (y - kBall > ringY + kOuter) return true;
      float d = y - ringY;
      // Inside the ring, or below or above it: clear of its band.
      if (std::abs(d) < 1.4f - kBall || std::abs(d) > kOuter + kBall) continue;
      float side = d < 0 ? -90.0f : 90.0f;
      // Both edges of the ball, with a few degrees to spare.
      for (float spread : {-12.0f, 0.0f, 12.0f})
        if (colourAt(ring, side + spread, t + 0.04f) != mine) return false;
    }
    return false;
  }

  bool going_ = false;
};

}  // namespace bots
