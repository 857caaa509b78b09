// The table's steering games: the crate catcher, the chaser and the turret shooter
// (dragged), the sideways dodger and the road (held or tapped), the flight and the rider.
// A player of keys steers with the arrows where the others drag, hold or tap a side.
#pragma once

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/arcade/chaser/chaser_components.h"
#include "game/arcade/crate/crate_components.h"
#include "game/arcade/crate/falling_object.h"
#include "game/arcade/rider/car_controller.h"
#include "game/arcade/rider/rider_components.h"
#include "game/arcade/turret/turret_components.h"
#include "platform/physics2d/collider2d.h"
#include "tests/game/bots/arcade_play.h"
#include "tests/game/bots/fingers.h"
#include "tests/game/dodger/dodger_run.h"
#include "tests/game/flight/flight_run.h"
#include "tests/game/road/road_run.h"

namespace bots {

using engine::Vec2;

// The crate catcher: works out where each thing in the air comes down to the box's
// height, and slides the box to the place the crates land farthest from (the sooner
// they land, the more they count), without crossing where one lands next; towards fruit.
class Crate : public Arcade {
 public:
  Crate() : Arcade("crate", registerCrateComponents) {}
  void dodges(int) {
    GameObject* box = run_.find("Box");
    if (!box) return;
    const float bx = box->position().x, by = box->position().y;
    struct Landing {
      float x, seconds;
      bool crate;
    };
    std::vector<Landing> landings;
    for (GameObject* o : run_.world().allObjects()) {
      bool crate = o->getComponent<game::Enemies>() != nullptr,
           fruit = o->getComponent<game::Fruits>() != nullptr;
      auto* body = o->getComponent<engine::Rigidbody2D>();
      if ((!crate && !fruit) || !body || o->position().y < by - 0.3f) continue;
      Vec2 p = o->position().xy(), v = body->velocity();
      const float g = 9.81f * body->gravityScale(), dt = 0.02f;
      float t = 0;
      for (; p.y > by + 0.5f && t < 4; t += dt) {
        v.y -= g * dt;
        p = p + v * dt;
      }
      landings.push_back({p.x, t, crate});
    }
    float best = bx, bestCost = 1e9f;
    for (float x = -3.0f; x <= 3.01f; x += 0.25f) {
      float cost = 0.03f * std::abs(x - bx);
      for (const Landing& l : landings) {
        float near = std::exp(-std::pow((l.x - x) / 1.0f, 2.0f)) / (1 + l.seconds);
        cost += l.crate ? near : -0.2f * near;
        // A crate landing soon between here and there is in the way.
        if (l.crate && l.seconds < 0.7f && (l.x - bx) * (l.x - x) < 0) cost += 2;
      }
      if (cost < bestCost) bestCost = cost, best = x;
    }
    if (byKeys)
      keys_.steer(run_, {std::clamp((best - bx) * 2, -1.5f, 1.5f), 0});
    else
      finger_.toward(run_, {std::clamp((best - bx) * 2, -1.5f, 1.5f), 0});
  }

 private:
  DragFinger finger_;
  HeldKeys keys_;
};

// A top-down ship dragged about the arena: slips sideways out of the line of every shot
// coming at it, circles what it must not touch, and keeps off the walls.
class Arena : public Arcade {
 public:
  Arena(const char* build, engine::Runtime::Registrar registrar, Vec2 home,
        const char* score = "Canvas/HUD/Score")
      : Arcade(build, registrar, score), home_(home) {}
  void evades(int) {
    GameObject* me = run_.find("Player");
    if (!me) return;
    const Vec2 p = me->position().xy();
    Vec2 push = pull(p);
    for (GameObject* shot : run_.world().findObjectsWithTag("EnemyBullet")) {
      // Shots fly nose first, down their own y axis.
      Vec2 dir = (shot->up() * -1.0f).xy(), d = p - shot->position().xy();
      float along = d.x * dir.x + d.y * dir.y;
      if (along < -0.6f || along > 6) continue;
      Vec2 side = d - dir * along;  // from the shot's line to the ship
      float off = side.length();
      if (off > 1.3f) continue;
      Vec2 away = off > 1e-3f ? side * (1 / off) : Vec2{-dir.y, dir.x};
      // Of the two ways out, the one towards the middle when the ship is on the line.
      if (off < 0.2f && (away.x * (home_.x - p.x) + away.y * (home_.y - p.y)) < 0)
        away = away * -1.0f;
      push = push + away * (dodge_ * (1.3f - off) / (1 + along * 0.4f));
    }
    for (GameObject* o : avoid()) {
      Vec2 d = p - o->position().xy();
      float dist = d.length();
      if (dist > 3.2f || dist < 1e-3f) continue;
      Vec2 round{-d.y / dist, d.x / dist};  // about it, the way that leads nearer the middle
      if (round.x * (home_.x - p.x) + round.y * (home_.y - p.y) < 0) round = round * -1.0f;
      push = push + d * ((3.2f - dist) * 0.8f / dist) + round * 0.6f;
    }
    // The walls, from a little inside them.
    if (p.x > 2.4f) push.x -= (p.x - 2.4f) * 4;
    if (p.x < -2.4f) push.x += (-2.4f - p.x) * 4;
    if (p.y > 4.2f) push.y -= (p.y - 4.2f) * 4;
    if (p.y < -5.4f) push.y += (-5.4f - p.y) * 4;
    if (byKeys)
      keys_.steer(run_, push);
    else
      finger_.toward(run_, push);
  }

 protected:
  virtual std::vector<GameObject*> avoid() = 0;
  // Where the ship heads when nothing is near: home, by default.
  virtual Vec2 pull(Vec2 p) { return (home_ - p) * 0.1f; }
  float dodge_ = 4.0f;

 private:
  Vec2 home_;
  DragFinger finger_{{360, 1000}};
  HeldKeys keys_;
};
struct Chaser : Arena {
  Chaser() : Arena("chaser", registerChaserComponents, {0, -2}) {}
  std::vector<GameObject*> avoid() override {
    GameObject* e = run_.find("Enemy");
    return e ? std::vector<GameObject*>{e} : std::vector<GameObject*>{};
  }
};
// The turret shooter's ship never stops: it runs up and down the left wall, far from the
// turrets, so their shots, aimed where it was, fly past where it is.
struct Turret : Arena {
  Turret() : Arena("turret", registerTurretComponents, {-2.5f, -0.6f}, "Canvas/HUD/Time") {
    dodge_ = 1.0f;
  }
  std::vector<GameObject*> avoid() override { return run_.world().findObjectsWithTag("Obstacles"); }
  // Evades as above and, once the pickup has shown the fire button, fires every third of
  // a second: with Space for a player of keys.
  void firesAndEvades(int frame) {
    evades(frame);
    if (frame % 20 != 0 || !run_.shown("Canvas/HUD/FireButton")) return;
    if (byKeys)
      run_.key("Space");
    else
      run_.click("FireButton");
  }
  Vec2 pull(Vec2 p) override {
    if (p.y > 3.8f) up_ = false;
    if (p.y < -5.0f) up_ = true;
    float off = -2.5f - p.x;
    // Keys run at full speed: near enough the wall, the run up and down stays straight.
    if (byKeys && std::abs(off) < 0.3f) off = 0;
    return {off * 2, up_ ? 1.5f : -1.5f};
  }

 private:
  bool up_ = true;
};

// The sideways dodger: steers (holding a control) to the nearest place clear of the next
// row of bars, one clear of the row after it if it can, and takes the Continue after a
// lost life.
class Dodger : public Play {
 public:
  Dodger() : d_(1) {}
  GameRun& run() override { return d_.run; }
  void start() override {
    press("PlayButton");
    press("GoButton");
  }
  bool over() override { return d_.run.shown("Canvas/GameOver"); }
  int score() override { return numberIn(d_.run, "Canvas/HUD/Score"); }
  void between() override {
    if (d_.run.shown("Canvas/MidMenu")) {
      release();
      press("ContinueButton");
    }
  }
  void idle(int) {}
  void steers(int) {
    GameObject* me = d_.player();
    if (!me) return;
    const float x = me->position().x, y = me->position().y;
    // The bars coming up, as spans of x the ball's middle must keep out of, by the height
    // of their bottom edge.
    struct Span {
      float bottom, from, to;
    };
    std::vector<Span> bars;
    for (GameObject* o : d_.run.world().findObjectsWithTag("Obstacles")) {
      auto* box = o->getComponent<engine::BoxCollider2D>();
      if (!box || !o->activeInHierarchy()) continue;
      float half = box->size().x * std::abs(o->lossyScale().x) / 2 + kRoom, h = box->size().y / 2;
      if (o->position().y + h < y - kRoom || o->position().y - h - y > kAhead) continue;
      bars.push_back({o->position().y - h, o->position().x - half, o->position().x + half});
    }
    // The nearest row, and the one after it, which the ball heads for as it clears the first.
    float first = 1e9f, second = 1e9f;
    for (const Span& b : bars) first = std::min(first, b.bottom);
    for (const Span& b : bars)
      if (b.bottom > first + 0.5f) second = std::min(second, b.bottom);
    auto blocked = [&](float c, float row) {
      for (const Span& b : bars)
        if (std::abs(b.bottom - row) < 0.5f && c > b.from && c < b.to) return true;
      return false;
    };
    float target = x, bestCost = 1e9f;
    for (float c = -2.8f; c <= 2.81f; c += 0.1f) {
      if (blocked(c, first)) continue;
      float cost = std::abs(c - x) * 0.1f + (blocked(c, second) ? 1.0f : 0.0f);
      if (cost < bestCost) bestCost = cost, target = c;
    }
    hold(target < x - 0.1f ? "LeftControl" : target > x + 0.1f ? "RightControl" : "");
  }

 private:
  static constexpr float kRoom = 0.4f + 0.2f;  // the ball's radius and a little more
  static constexpr float kAhead = 9.0f;        // world units ahead that are looked at

  void hold(const std::string& control) {
    if (byKeys) return keys_.hold(d_.run, control.empty() ? std::set<std::string>{}
                                          : std::set<std::string>{control == "LeftControl" ? "Left" : "Right"});
    if (control == held_) return;
    release();
    std::string error;
    if (!control.empty() && d_.run.runtime().hold(control, error)) held_ = control;
  }
  void release() {
    keys_.release(d_.run);
    std::string error;
    if (!held_.empty()) d_.run.runtime().let(held_, error);
    held_.clear();
  }

  dodger_test::DodgerRun d_;
  std::string held_;
  HeldKeys keys_;
};

// The road: taps to the other lane when the next obstacle is in the car's, and takes
// the Continue after a lost life.
class Road : public Play {
 public:
  GameRun& run() override { return r_.run; }
  void start() override { press("PlayButton"); }
  bool over() override { return r_.run.shown("Canvas/GameOver"); }
  int score() override { return numberIn(r_.run, "Canvas/HUD/Score"); }
  void between() override {
    if (r_.run.shown("Canvas/MidMenu")) press("ContinueButton");
  }
  void idle(int) {}
  void dodges(int) {
    const float carY = r_.car()->position().y;
    GameObject* next = nullptr;
    for (GameObject* g : r_.groups()) {
      if (!g->activeInHierarchy()) continue;
      for (GameObject* o : g->children())
        // Passed once the car's tail is clear of it.
        if (o->tag() == "Obstacles" && o->position().y + 12 >= carY &&
            (!next || o->position().y < next->position().y))
          next = o;
    }
    const bool carLeft = r_.car()->position().x < 0;
    if (!next || (next->position().x < 0) != carLeft) return;
    if (byKeys)
      r_.run.key(carLeft ? "Right" : "Left");
    else
      r_.tapRoad();
  }

 private:
  road_test::RoadRun r_;
};

// A flight variant: flies straight until a missile comes near, then turns hard off the
// missile's line (the plane turns tighter than any missile), and takes the Continue after
// a lost life.
template <class V>
class Flight : public Play {
 public:
  GameRun& run() override { return f_.run; }
  void start() override {
    press("StartButton");
    if (f_.run.shown(game::test::FlightRun<V>::kTutorial)) press("GotItButton");
  }
  bool over() override { return f_.run.shown("Canvas/GameOver"); }
  int score() override { return numberIn(f_.run, game::test::FlightRun<V>::kScoreLabel); }
  void between() override {
    if (f_.run.shown("Canvas/MidMenu")) {
      turn(0);
      press("ContinueButton");
    }
  }
  void idle(int) {}
  void breaks(int) {
    const Vec2 p = f_.planeAt(), heading = f_.planeObject().up().xy();
    GameObject* nearest = nullptr;
    for (GameObject* m : f_.missiles())
      if (!nearest || (m->position().xy() - p).length() < (nearest->position().xy() - p).length())
        nearest = m;
    if (!nearest || (nearest->position().xy() - p).length() > kNear) return turn(0);
    Vec2 v = nearest->up().xy(), d = p - nearest->position().xy();
    Vec2 side = d - v * (d.x * v.x + d.y * v.y);
    Vec2 want = side.length() > 0.5f ? side * (1 / side.length()) : Vec2{-v.y, v.x};
    float cross = heading.x * want.y - heading.y * want.x;
    turn(cross > 0.05f ? 1 : cross < -0.05f ? -1 : 0);
  }

 private:
  static constexpr float kNear = 60;  // world units: a missile this near is dodged
  // 1 turns left (counter-clockwise), -1 right, 0 flies straight.
  void turn(int way) {
    if (byKeys) return keys_.hold(f_.run, way == 1    ? std::set<std::string>{"Left"}
                                          : way == -1 ? std::set<std::string>{"Right"}
                                                      : std::set<std::string>{});
    if (way == way_) return;
    std::string error;
    if (way_ == 1) f_.run.runtime().let("LeftButton", error);
    if (way_ == -1) f_.run.runtime().let("RightButton", error);
    if (way == 1) f_.run.runtime().hold("LeftButton", error);
    if (way == -1) f_.run.runtime().hold("RightButton", error);
    way_ = way;
  }

  game::test::FlightRun<V> f_;
  int way_ = 0;
  HeldKeys keys_;
};
using Day = Flight<game::test::Day>;
using Night = Flight<game::test::Night>;

// The rider: the careless player holds from the start; the careful one drives on the
// ground only below a speed it can take the jumps at and, in the air, lets go unless
// the nose hangs low, when a short hold lifts it.
class Rider : public Arcade {
 public:
  Rider() : Arcade("rider", registerRiderComponents, "Canvas/HUD/Distance") {
    run_.ads().setCached("Game Over");
    run_.ads().setShowConsumes(false);
  }
  void holds(int) { setHeld(true); }
  void careful(int) {
    GameObject* car = run_.find("Car");
    float nose = std::remainder(car->zRotation(), 360.0f);
    if (car->getComponent<game::CarController>()->grounded())
      setHeld(car->getComponent<engine::Rigidbody2D>()->velocity().length() < 12);
    else
      setHeld(nose < -25);
  }

 private:
  void setHeld(bool held) {
    if (held == held_) return;
    held_ = held;
    if (byKeys) return held ? run_.keyDown("Space") : run_.keyUp("Space");
    run_.world().input().queue(
        {held ? engine::InputEvent::Kind::ButtonDown : engine::InputEvent::Kind::ButtonUp,
         {},
         "Fire1"});
  }
  bool held_ = false;
};

}  // namespace bots
