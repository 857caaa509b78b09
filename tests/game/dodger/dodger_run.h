// The sideways dodger's scene run headless, with what its tests look at.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/arcade/dodger/dodger_components.h"
#include "game/arcade/dodger/game_manager9.h"
#include "game/arcade/dodger/player_collision.h"
#include "game/arcade/dodger/player_movement9.h"
#include "game/arcade/dodger/score9.h"
#include "game/road/obstacle_layer.h"
#include "game/road/road_components.h"
#include "game/road/road_layer.h"
#include "game/shared/shared_components.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/text_label.h"
#include "tests/support/game_run.h"

namespace dodger_test {

using engine::GameObject;
using engine::test::GameRun;

inline const std::vector<std::string> kGroupNames = {"GapLeft", "GapRight", "GapMiddle",
                                                     "TwoGaps", "Zigzag", "Pillars"};
constexpr float kClimb = 8.5f;  // units a second: the scene's speed 425 times the 0.02 s step

class DodgerRun {
 public:
  explicit DodgerRun(std::uint64_t seed = 1)
      : run("dodger", {registerDodgerComponents, registerSharedComponents}, {}, seed) {
    run.frames(1);
  }

  GameObject* player() { return run.find("Player"); }
  engine::Rigidbody2D* body() { return player()->getComponent<engine::Rigidbody2D>(); }
  game::PlayerMovement9* movement() { return player()->getComponent<game::PlayerMovement9>(); }
  game::PlayerCollision* lives() { return player()->getComponent<game::PlayerCollision>(); }
  game::GameManager9* manager() { return run.find("GameManager")->getComponent<game::GameManager9>(); }
  game::ObstacleSpawner* obstacleLayer() {
    return run.find("ObstacleLayer")->getComponent<game::ObstacleSpawner>();
  }
  game::RoadSpawn* roadLayer() { return run.find("RoadLayer")->getComponent<game::RoadSpawn>(); }
  float timeScale() { return run.world().time().timeScale(); }
  std::string score() { return run.label("Canvas/HUD/Score"); }
  // A label's text whether or not its panel is shown.
  std::string text(const std::string& path) {
    GameObject* o = run.world().findPath(path);
    auto* l = o ? o->getComponent<engine::TextLabel>() : nullptr;
    return l ? l->text() : "<no label at " + path + ">";
  }

  // Start menu, instructions, play.
  void start() {
    run.click("PlayButton");
    run.click("GoButton");
  }
  // Puts the player somewhere at once (the body and the object).
  void place(float x, float y) { body()->setPosition({x, y}); }

  // Copies of the road piece in the scene, lowest first.
  std::vector<GameObject*> roadPieces() { return named({"RoadPiece"}); }
  // Obstacle groups in the scene (shown or hidden), lowest first.
  std::vector<GameObject*> groups() { return named(kGroupNames); }
  int showCount(const std::string& location) {
    auto calls = run.adCalls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), "show " + location));
  }

 private:
  std::vector<GameObject*> named(const std::vector<std::string>& names) {
    std::vector<GameObject*> out;
    for (GameObject* o : run.world().roots())
      if (std::find(names.begin(), names.end(), o->name()) != names.end()) out.push_back(o);
    std::sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) { return a->position().y < b->position().y; });
    return out;
  }

 public:
  GameRun run;
};

}  // namespace dodger_test
