// The turret shooter's scene, played headless: a fresh run with helpers to drag, to
// place things and to fire bullets from the scene's own templates.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/arcade/turret/bullet_spawn.h"
#include "game/arcade/turret/enemy_death.h"
#include "game/arcade/turret/enemy_movement1.h"
#include "game/arcade/turret/game_manager2.h"
#include "game/arcade/turret/player_movement1.h"
#include "game/arcade/turret/turret_components.h"
#include "game/shared/shared_components.h"
#include "platform/input/input_state.h"
#include "tests/support/game_run.h"

namespace turret_test {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::test::GameRun;

inline constexpr float kPixelsPerUnit = 100;  // camera size 6.4 over 1280 pixels

inline int countOf(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

class TurretPlay {
 public:
  TurretPlay() : run("turret", {registerTurretComponents, registerSharedComponents}) {}

  GameObject* player() { return run.find("Player"); }
  game::PlayerMovement1* ship() { return player()->getComponent<game::PlayerMovement1>(); }
  GameObject* enemy(int k) { return run.find("Enemy" + std::to_string(k)); }
  game::GameManager2* manager() { return run.find("GameManager")->getComponent<game::GameManager2>(); }
  game::BulletSpawn* ammo() { return run.find("SpawnPoint")->getComponent<game::BulletSpawn>(); }
  float timeScale() { return run.world().time().timeScale(); }
  std::vector<GameObject*> tagged(const char* tag) { return run.world().findObjectsWithTag(tag); }

  void start() { run.click("StartButton"); }
  // The turrets hold their fire (and their aim), so a test places every bullet itself.
  void silenceEnemies() {
    for (int k = 1; k <= 3; ++k)
      if (GameObject* e = enemy(k)) e->getComponent<game::EnemyMovement1>()->setEnabled(false);
  }

  // The primary pointer goes down at `screen` and moves by `offset` world units; it is
  // held until release().
  void drag(Vec2 screen, Vec2 offset) {
    auto& in = run.world().input();
    in.queue({engine::InputEvent::Kind::PointerDown, screen, {}});
    run.frames(1);
    in.queue({engine::InputEvent::Kind::PointerMove,
              {screen.x + offset.x * kPixelsPerUnit, screen.y - offset.y * kPixelsPerUnit}, {}});
    run.frames(1);
  }
  void release() {
    run.world().input().queue({engine::InputEvent::Kind::PointerUp, {}, {}});
    run.frames(1);
  }

  void place(GameObject* o, Vec3 at) { o->setPosition(at); }
  // A bullet from the scene's own template, flying from `at` with `degrees` of rotation.
  GameObject* enemyBullet(Vec3 at, float degrees = 0) {
    engine::TemplateRef bullet;
    for (int k = 1; k <= 3 && !bullet; ++k)
      if (GameObject* e = enemy(k)) bullet = e->getComponent<game::EnemyMovement1>()->bullet;
    return run.world().spawn(bullet, at, engine::Quat::zRotation(degrees));
  }
  GameObject* playerBullet(Vec3 at) { return run.world().spawn(ship()->bullet, at); }
  // Player bullets flying at enemy k from the left, level with it, one per offset in y.
  void volley(int k, std::vector<float> dy) {
    Vec3 at = enemy(k)->position();
    for (float y : dy) playerBullet({at.x - 1.5f, at.y + y, 0});
  }

  GameRun run;
};

}  // namespace turret_test
