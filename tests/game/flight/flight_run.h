// A headless run of one flight variant's real scene, with helpers that play the
// player's part. Tests are typed over the two variants (Day = "flight", Night =
// "flight11"), since every rule but the ad calls is the same in both.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/flight/car_steering.h"
#include "game/flight/flight_components.h"
#include "game/flight/game_manager_flight.h"
#include "game/flight/missile.h"
#include "game/flight/missile_spawn.h"
#include "game/flight/score.h"
#include "game/shared/shared_components.h"
#include "platform/physics2d/rigidbody2d.h"
#include "tests/support/game_run.h"

namespace game::test {

struct Day : flight::FirstVariant {
  static constexpr const char* kBuild = "flight";
};
struct Night : flight::SecondVariant {
  static constexpr const char* kBuild = "flight11";
};

inline int countOf(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

template <class V>
class FlightRun {
 public:
  using Plane = typename V::Plane;
  using Missile = typename V::Missile;
  using Spawner = typename V::Spawner;
  using Manager = typename V::Manager;
  using Counter = typename V::Counter;

  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr const char* kHud = "Canvas/HUD";
  static constexpr const char* kControls = "Canvas/Controls";
  static constexpr const char* kStartMenu = "Canvas/StartMenu";
  static constexpr const char* kTutorial = "Canvas/Tutorial";
  static constexpr const char* kMidMenu = "Canvas/MidMenu";
  static constexpr const char* kGameOver = "Canvas/GameOver";
  static constexpr const char* kScoreLabel = "Canvas/HUD/ScoreBox/Score";
  static constexpr const char* kFinalScoreLabel = "Canvas/GameOver/Card/Score";
  static constexpr const char* kHighScoreLabel = "Canvas/GameOver/Card/HighScore";
  static std::string icon(int n) { return "Canvas/HUD/Lives/L" + std::to_string(n); }

  FlightRun() : run(V::kBuild, {registerFlightComponents, registerSharedComponents}) {}

  engine::test::GameRun run;

  Manager& manager() { return *run.find("GameManager")->template getComponent<Manager>(); }
  Counter& counter() { return *run.find("GameManager")->template getComponent<Counter>(); }
  Plane& plane() { return *run.find("Airplane")->template getComponent<Plane>(); }
  Spawner& spawner() { return *run.find("MissileSpawner")->template getComponent<Spawner>(); }
  engine::GameObject& planeObject() { return *run.find("Airplane"); }
  engine::Rigidbody2D& planeBody() { return *planeObject().template getComponent<engine::Rigidbody2D>(); }
  engine::Vec2 planeAt() { return planeObject().position().xy(); }
  float timeScale() { return run.world().time().timeScale(); }
  double playTime() { return run.world().time().timePrecise(); }

  std::vector<engine::GameObject*> missiles() {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* o : run.world().allObjects())
      if (o->activeInHierarchy() && o->template getComponent<Missile>()) out.push_back(o);
    return out;
  }

  // Start menu, then the tutorial's button: the game runs.
  void start() {
    run.click("StartButton");
    if (run.shown(kTutorial)) run.click("GotItButton");
  }
  // Runs `f` inside the next frame, as a button handler would run, then that frame.
  void during(std::function<void()> f) {
    run.runtime().post(std::move(f));
    run.frames(1);
  }
  // A copy of Missile1, 2 or 3 at `offset` from the plane, nose at `degrees` from +y.
  engine::GameObject* spawnMissile(int templ, engine::Vec2 offset, float degrees = 0) {
    engine::GameObject* m = nullptr;
    during([&] {
      const engine::TemplateRef& t =
          templ == 1 ? spawner().Missile1 : templ == 2 ? spawner().Missile2 : spawner().Missile3;
      m = run.world().spawn(t, engine::Vec3{planeAt() + offset, 0}, engine::Quat::zRotation(degrees));
    });
    return m;
  }
  // Puts a finger of its own on the named control and keeps it there; let() lifts it.
  void hold(const std::string& name) {
    std::string error;
    ASSERT_TRUE(run.runtime().hold(name, error)) << error;
    run.frames(1);
  }
  void let(const std::string& name) {
    std::string error;
    ASSERT_TRUE(run.runtime().let(name, error)) << error;
    run.frames(1);
  }
  // Waves would fly in on their own schedule; tests that place missiles by hand stop them.
  void stopWaves() { spawner().setEnabled(false); }
  // Lives lost as between two frames (each of the plane's contacts subtracts one).
  void loseLives(int n) { manager().LivesCount -= static_cast<float>(n); }

  std::vector<std::string> adShows() {
    std::vector<std::string> out;
    for (auto& c : run.adCalls())
      if (c.rfind("show ", 0) == 0 || c.rfind("cached? ", 0) == 0) out.push_back(c);
    return out;
  }
  void expectNoErrors() {
    auto errors = run.errors();
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
};

}  // namespace game::test
