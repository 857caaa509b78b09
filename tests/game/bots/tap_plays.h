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
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "tests/game/bots/arcade_play.h"
#include "tests/game/bots/fingers.h"

namespace bots {

// Taps whatever of `name` is in view, the one nearest the floor first: the bottle and
// plate smashers.
class Smasher : public Arcade {
 public:
  Smasher(const char* build, engine::Runtime::Registrar registrar, const char* target)
      : Arcade(build, registrar), target_(target) {}
  void smashes(int) {
    GameObject* best = nullptr;
    for (GameObject* o : run_.world().allObjects())
      if (o->name() == target_ && o->activeInHierarchy() && std::abs(o->position().x) < 3.4f &&
          o->position().y > -5.2f && o->position().y < 6.2f &&
          (!best || o->position().y < best->position().y))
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
      if (byKeys)
        run_.key("Space");
      else
        run_.click("TapArea");
      cooldown_ = 12;
    }
  }

 private:
  int cooldown_ = 0;
};

// The pin shooter: shoots only when no pin in the wheel will be near the bottom, where the
// new one goes in, as it arrives.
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
      // Where it will be when a pin shot now goes in: the click takes two frames and the
      // flight about seven more.
      for (int f = 7; f <= 11; ++f) {
        float at = std::remainder(angle + perFrame * f + 90, 360.0f);
        if (std::abs(at) < 10) return;
      }
    }
    if (byKeys)
      run_.key("Space");  // the shoot button's key
    else
      run_.click("ShootButton");
    cooldown_ = 14;
  }

 private:
  float lastTurn_ = 0;
  int cooldown_ = 5;  // the wheel's turn is measured first
};

// The colour switch. The good player goes up a ring in three hops: it bounces below the
// ring, hops through the near side of it into the middle when a simulated hop meets its
// own colour there, bounces in the middle, and hops out through the far side the same
// way; from the rings' turn and the ball's fall.
class ColorSwitch : public Arcade {
 public:
  ColorSwitch() : Arcade("colorswitch", registerColorSwitchComponents, "Canvas/HUD/Rings") {}
  void climbs(int) {
    GameObject* ball = run_.find("Player");
    if (!ball) return;
    const float y = ball->position().y,
                vy = ball->getComponent<engine::Rigidbody2D>()->velocity().y;
    if (!ring_ || y - kBall > ring_->position().y + outer_ + 0.05f) nextRing(y);
    if (!ring_) return;
    const float ringY = ring_->position().y;
    // Where the ball bounces at each stage: below the ring, in its middle, above it.
    const float floors[] = {ringY - outer_ - kBall - kRise - 0.3f, ringY - inner_ + kBall + 0.5f,
                            ringY + outer_ + kBall + 0.3f};
    // The hop in waits for the colour changer below the ring to be taken (it changes the
    // colour to go through on), the hop out until the ball is wholly inside.
    bool settled = y - kBall > ringY - inner_ + 0.05f;
    if (stage_ == 0) {
      settled = true;
      for (GameObject* c : run_.world().findObjectsWithTag("ColorChanger"))
        if (c->activeInHierarchy() && c->position().y > y - 1.0f && c->position().y < ringY)
          settled = false;
    }
    if (stage_ < 2 && settled && clearHop(y, vy, floors[stage_ + 1], stage_ == 0 ? -90.0f : 90.0f))
      ++stage_;
    if (vy <= 0.5f && y < floors[stage_]) tapAnywhere();
  }

 private:
  static constexpr float kBall = 0.22f;
  static constexpr float kJump = 7.5f;
  static constexpr float kGravity = 9.81f * 2.2f;
  static constexpr float kRise = kJump * kJump / (2 * kGravity);

  // The lowest ring the ball is not yet clear above, and its band's radii.
  void nextRing(float y) {
    ring_ = nullptr;
    stage_ = 0;
    for (GameObject* r : run_.world().roots())
      if (r->name().rfind("Ring", 0) == 0 && r->getComponent<game::RotatorCS>() &&
          r->position().y + 1.5f > y && (!ring_ || r->position().y < ring_->position().y))
        ring_ = r;
    if (!ring_) return;
    inner_ = 1e9f, outer_ = 0;
    for (engine::Vec2 p :
         ring_->children()[0]->getComponent<engine::PolygonCollider2D>()->points()) {
      inner_ = std::min(inner_, p.length());
      outer_ = std::max(outer_, p.length());
    }
  }
  // The tag of the ring's band at world angle `degrees` (from its middle), `t` s from now.
  std::string colourAt(float degrees, float t) {
    float speed = ring_->getComponent<game::RotatorCS>()->speed;
    float local = std::remainder(degrees - ring_->zRotation() - speed * t, 360.0f);
    if (local < 0) local += 360;
    return ring_->children()[static_cast<int>(local / 90) % 4]->tag();
  }
  // Whether a hop begun now, bouncing on `floor` after it, crosses the band at `side`
  // (-90 the near side, 90 the far) on the ball's own colour.
  bool clearHop(float y, float vy, float floor, float side) {
    const std::string mine = run_.find("Player")->getComponent<game::Player>()->currentColor;
    const float ringY = ring_->position().y, dt = 1 / 120.0f;
    const float bandMiddle = ringY + (side < 0 ? -1 : 1) * (inner_ + outer_) / 2;
    const float reach = (outer_ - inner_) / 2 + kBall + 0.05f;
    vy = kJump;  // the tap that begins the hop
    for (float t = 0; t < 1.5f; t += dt) {
      if (vy <= 0.5f && y < floor) vy = kJump;
      y += vy * dt;
      vy -= kGravity * dt;
      if (std::abs(y - bandMiddle) > reach) continue;
      // Both edges of the ball and a little more, a frame late.
      for (float spread : {-14.0f, 0.0f, 14.0f})
        if (colourAt(side + spread, t + 0.03f) != mine) return false;
    }
    return true;
  }

  GameObject* ring_ = nullptr;
  float inner_ = 0, outer_ = 0;
  int stage_ = 0;
};

}  // namespace bots
